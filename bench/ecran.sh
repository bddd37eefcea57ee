# The benchmarks' virtual screen (sourced): DemarreEcran starts Xvfb on a free display, exports
# DISPLAY and leaves the server's pid in `xvfb` for the caller's clean-up.
DemarreEcran() {
    exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null & echo "pid $!")
    read -r _ xvfb <&3
    read -r numero <&3
    export DISPLAY=":$numero"
}
