# The two entry points a new machine needs: `make play` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: deps play test bench format clean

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

bench: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	for b in build/release/bench/bench_*; do $$b; done

format:
	find src tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
