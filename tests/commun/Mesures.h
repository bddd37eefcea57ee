// What the soak and the benchmarks measure: a process's memory and CPU, and times with their
// summary.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

// Resident memory of this process in kB, as the kernel counts it; -1 when it cannot be read.
inline long MemoireResidente() {
    std::ifstream status("/proc/self/status");
    std::string ligne;
    while (std::getline(status, ligne))
        if (ligne.rfind("VmRSS:", 0) == 0)
            return std::stol(ligne.substr(6));
    return -1;
}

// The fields of /proc/<pid>/stat after the command's name, which is in parentheses and may hold
// spaces: [0] is the state, [1] the parent's pid, [11] and [12] the process's own clock ticks in
// user and system mode, [13] and [14] those of the children it has waited for. Empty when the
// process is gone.
inline std::vector<std::string> ChampsDeStat(long long pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    const std::string ligne{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    const std::size_t fin = ligne.rfind(')');
    std::vector<std::string> champs;
    if (fin == std::string::npos)
        return champs;
    std::istringstream flux(ligne.substr(fin + 1));
    for (std::string champ; flux >> champ;)
        champs.push_back(champ);
    return champs;
}

// Milliseconds from a to b.
inline double Ms(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// One line: the median, the least and the greatest of times in ms, and how many; nothing when
// there are none.
inline void Resume(const char *quoi, std::vector<double> v) {
    if (v.empty())
        return;
    std::sort(v.begin(), v.end());
    std::printf("%s : médiane %.1f ms (de %.1f à %.1f ms, %zu fois)\n", quoi, v[v.size() / 2],
                v.front(), v.back(), v.size());
}
