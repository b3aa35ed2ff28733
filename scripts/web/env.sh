# Sourced by the web build scripts and by `make web` before the web preset, which takes these from the
# environment: where the web build keeps what it builds once ($BRICKHAUL_WEB_CACHE, by default
# brickhaul-web in the user's cache folder), and the settings Debian's emscripten needs (a writable cache
# in place of its frozen one, Debian's node modules). POSIX shell, for make's.
BRICKHAUL_WEB_CACHE="${BRICKHAUL_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/brickhaul-web}"
export BRICKHAUL_WEB_CACHE
export EM_CACHE="$BRICKHAUL_WEB_CACHE/emscripten"
export EM_FROZEN_CACHE=0
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
BRICKHAUL_WEB_PREFIX="$BRICKHAUL_WEB_CACHE/prefix"
export BRICKHAUL_WEB_PREFIX

# Emscripten's own system libraries start as a copy of Debian's prebuilt ones.
if [ ! -e "$EM_CACHE/sysroot_install.stamp" ]; then
    mkdir -p "$EM_CACHE"
    cp -a /usr/share/emscripten/cache/. "$EM_CACHE/"
fi
