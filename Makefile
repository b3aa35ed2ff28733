# The two entry points a new machine needs: `make play` and `make test`. The browser build is `make web`
# (and `make serve-web`, `make web-test`); it is not part of `make test`.
JOBS ?= $(shell nproc)

.PHONY: deps play test test-asan bench format clean web web-deps serve-web web-test

deps:
	scripts/install-deps

play: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target brickhaul
	build/release/brickhaul

test: deps
	cmake --preset ci >/dev/null
	cmake --build --preset ci -j $(JOBS)
	ctest --preset ci

# The suite again under the address and undefined-behaviour sanitizers, in its own build folder.
test-asan: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

bench: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	for b in build/release/bench/bench_*; do $$b; done

# Emscripten and the libraries built for WebAssembly, once, in ~/.cache/brickhaul-web
# ($XDG_CACHE_HOME/brickhaul-web when that is set, or $BRICKHAUL_WEB_CACHE: scripts/web/env.sh).
web-deps:
	scripts/web/install-deps
	JOBS=$(JOBS) scripts/web/build-deps

# The web preset takes the web cache's location and emscripten's settings from scripts/web/env.sh.
web: web-deps
	. scripts/web/env.sh && cmake --preset web >/dev/null && cmake --build --preset web -j $(JOBS) --target brickhaul

serve-web: web
	scripts/web/serve

# The browser build's tests: the same save as the desktop build from the same headless run, then a
# phone-sized headless Chromium playing the page. The desktop side is `make test`'s build (optimised,
# with asserts off as in a release), so that CI builds the game once for the desktop.
web-test: web
	cmake --preset ci >/dev/null
	cmake --build --preset ci -j $(JOBS) --target brickhaul
	tests/web/same_dump_test.sh build/ci/brickhaul build/web/brickhaul.js
	node tests/web/browser_test.mjs build/web

format:
	find src tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
