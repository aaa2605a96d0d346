#pragma once

#include <cstdio>
#include <cstdlib>

// A property the fuzzed reader broke: abort, so libFuzzer keeps the input that shows it.
#define FUZZ_CHECK(condition)                                                                                          \
	do {                                                                                                               \
		if (!(condition)) {                                                                                            \
			std::fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #condition);                                       \
			std::abort();                                                                                              \
		}                                                                                                              \
	} while (false)
