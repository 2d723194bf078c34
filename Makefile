# Set-up and everyday commands; see README.md.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FILES ?=

.PHONY: run build test bench fuzz deps clean

deps:
	@scripts/deps.sh all

build:
	@scripts/deps.sh run
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build -j $(JOBS)

run: build
	build/quarnpad $(FILES)

test:
	@scripts/deps.sh test
	scripts/check-format.sh
	scripts/check-layers.sh
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build build -j $(JOBS)
	cd build && ctest --output-on-failure -j $(JOBS)
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQUARNPAD_SANITIZE=ON >/dev/null
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j $(JOBS) -E '^e2e$$'
	@scripts/fuzz.sh smoke

bench:
	@scripts/deps.sh bench
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DQUARNPAD_BENCH=ON -DQUARNPAD_TESTS=OFF >/dev/null
	cmake --build build-bench -j $(JOBS)
	@scripts/bench.sh build-bench

fuzz:
	@scripts/deps.sh test
	@scripts/fuzz.sh long

clean:
	rm -rf build build-asan build-bench build-fuzz
