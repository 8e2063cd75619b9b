# make run  - install what is missing, build, start the game in the terminal
# make test - install what is missing, build, run every test through CTest
# SANITIZE=1 builds with AddressSanitizer and UndefinedBehaviorSanitizer; WERROR=1 turns warnings into errors.

SANITIZE ?= 0
WERROR ?= 0
BUILD_TYPE ?= RelWithDebInfo
BUILD_DIR ?= build$(if $(filter 1,$(SANITIZE)),-san,)
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: all deps configure build run test bench clean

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

clean:
	rm -rf build build-san
