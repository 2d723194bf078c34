# Set-up and everyday commands; see README.md.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FILES ?=
ARGS ?=
PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: run build test bench fuzz deps clean install uninstall package

deps:
	@scripts/deps.sh all

# Only the program and its data: no tests, so no GoogleTest needed.
build:
	@scripts/deps.sh run
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DQUARNPAD_TESTS=OFF -DQUARNPAD_WERROR=OFF \
		-DCMAKE_INSTALL_PREFIX="$(PREFIX)" >/dev/null
	@cmake --build build -j $(JOBS)

run: build
	build/quarnpad $(ARGS) $(FILES)

# What every test run is told: the shipped dictionaries must be there, and
# the drawing checks the damage it is told.
TEST_ENV = QUARNPAD_REQUIRE_DICTIONARIES=1 QUARNPAD_CHECK_DAMAGE=1

test:
	@scripts/deps.sh test
	scripts/check-format.sh
	scripts/check-layers.sh
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DQUARNPAD_TESTS=ON -DQUARNPAD_WERROR=ON >/dev/null
	cmake --build build -j $(JOBS)
	JOBS=$(JOBS) scripts/clang-tidy.sh build
	cd build && $(TEST_ENV) ctest --output-on-failure -j $(JOBS)
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQUARNPAD_SANITIZE=ON -DQUARNPAD_WERROR=ON >/dev/null
	cmake --build build-asan -j $(JOBS)
	cd build-asan && $(TEST_ENV) ctest --output-on-failure -j $(JOBS) -E '^e2e$$'
	$(TEST_ENV) scripts/shuffle-tests.sh build
	$(TEST_ENV) scripts/shuffle-tests.sh build-asan
	scripts/e2e-sanitized.sh build-asan
	@scripts/fuzz.sh smoke

# PREFIX (default /usr/local) is compiled in: the program finds its shipped data there.
install: build
	DESTDIR="$(DESTDIR)" cmake --install build

uninstall:
	rm -f "$(DESTDIR)$(PREFIX)/bin/quarnpad" "$(DESTDIR)$(PREFIX)/share/man/man1/quarnpad.1.gz" \
		"$(DESTDIR)$(PREFIX)/share/quarnpad/quarnpad.res" \
		"$(DESTDIR)$(PREFIX)/share/doc/quarnpad/README.md" \
		"$(DESTDIR)$(PREFIX)/share/doc/quarnpad/copyright" \
		"$(DESTDIR)$(PREFIX)/share/doc/quarnpad/changelog.Debian.gz" \
		"$(DESTDIR)$(PREFIX)/share/lintian/overrides/quarnpad"
	-rmdir "$(DESTDIR)$(PREFIX)/share/quarnpad" "$(DESTDIR)$(PREFIX)/share/doc/quarnpad" 2>/dev/null

# A Debian package of the same files under /usr, written into build/.
package:
	@scripts/deps.sh package
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DQUARNPAD_TESTS=OFF -DQUARNPAD_WERROR=OFF \
		-DCMAKE_INSTALL_PREFIX=/usr >/dev/null
	@cmake --build build -j $(JOBS)
	cd build && cpack -G DEB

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
