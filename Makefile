# Set-up, build, run and test on a Debian 12 machine.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 30
JOBS ?= $(shell nproc)

.PHONY: run test setup build sanitize-build fuzz-build bench clean

run: build
	cd $(BUILD)/bin && ./tessivo

# Every test, once more under AddressSanitizer and UndefinedBehaviorSanitizer, then a
# bounded run of each fuzz target.
test: build sanitize-build fuzz-build
	scripts/run-tests.sh $(BUILD)
	scripts/run-tests.sh $(SANITIZE_BUILD)
	scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

setup:
	scripts/install-deps.sh

# Warnings are errors in these builds; a plain cmake build (a newer compiler) only warns.
build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSIVO_WERROR=ON
	cmake --build $(BUILD) -j $(JOBS)

sanitize-build: setup
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTESSIVO_SANITIZE=ON -DTESSIVO_WERROR=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)

fuzz-build: setup
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSIVO_FUZZ=ON \
	  -DTESSIVO_SANITIZE=ON -DTESSIVO_WERROR=ON -DBUILD_TESTING=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_text_device fuzz_connection_string

# The figures of start-up, printing and the sale lines against their references; no test.
bench: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/bench/tessivo_bench

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
