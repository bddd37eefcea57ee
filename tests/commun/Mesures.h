// What the soak and the benchmarks measure: the process's memory, and times with their summary.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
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
