# make run  - install what is missing, build, start the game in the terminal
# make test - install what is missing, build, run every test through CTest
# SANITIZE=1 builds with AddressSanitizer and UndefinedBehaviorSanitizer; WERROR=1 turns warnings into errors.
# make fuzz  - builds the libFuzzer harnesses of tests/fuzz with clang in build-fuzz/ and runs each for
#              FUZZ_SECONDS (FUZZ="NAME ..." runs only those); see the README.

SANITIZE ?= 0
WERROR ?= 0
BUILD_TYPE ?= RelWithDebInfo
BUILD_DIR ?= build$(if $(filter 1,$(SANITIZE)),-san,)
JOBS ?= $(shell nproc)
ARGS ?=
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_MAX_LEN ?= 200000
FUZZ ?=

.PHONY: all deps configure build run test bench clean fuzz-build fuzz

all: build

deps:
	@./scripts/install-deps

$(BUILD_DIR)/build.ninja: | deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
		-DJOYRIDGE_SANITIZE=$(if $(filter 1,$(SANITIZE)),ON,OFF) \
		-DJOYRIDGE_WERROR=$(if $(filter 1,$(WERROR)),ON,OFF) >/dev/null

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@./$(BUILD_DIR)/joyridge $(ARGS)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do $$b; done

$(FUZZ_DIR)/build.ninja:
	@./scripts/install-deps --fuzz
	@CXX=clang++-14 cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJOYRIDGE_FUZZ=ON >/dev/null

fuzz-build: $(FUZZ_DIR)/build.ninja
	@cmake --build $(FUZZ_DIR) -j $(JOBS)

# Each fuzzer starts from its seed corpus and adds what it finds to a scratch corpus in build-fuzz/;
# a crash is written as crash-<hash> in build-fuzz/ (copy it into tests/fuzz/corpus/NAME/ to keep it).
# Inputs may be FUZZ_MAX_LEN bytes long, enough for the seed corpus's deep JSON texts. A harness that
# fails is named and the others still run; make fuzz fails at the end when any did.
fuzz: fuzz-build
	@failed=""; \
	for f in $(if $(FUZZ),$(addprefix $(FUZZ_DIR)/tests/fuzz/fuzz_,$(FUZZ)),$(FUZZ_DIR)/tests/fuzz/fuzz_*); do \
		n=$${f##*/fuzz_}; mkdir -p $(FUZZ_DIR)/corpus/$$n; \
		echo "fuzz: $$n for $(FUZZ_SECONDS) s"; \
		$$f -max_total_time=$(FUZZ_SECONDS) -max_len=$(FUZZ_MAX_LEN) -artifact_prefix=$(FUZZ_DIR)/$$n- \
			-print_final_stats=1 $(FUZZ_DIR)/corpus/$$n tests/fuzz/corpus/$$n || { echo "fuzz: $$n FAILED"; failed="$$failed $$n"; }; \
	done; \
	if [ -n "$$failed" ]; then echo "fuzz: failed:$$failed"; exit 1; fi; echo "fuzz: every harness passed"

clean:
	rm -rf build build-san build-fuzz
