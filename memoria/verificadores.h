#pragma once

// The memory checkers that may watch the program, and what the node pools tell them. The one place
// that knows whether this build carries AddressSanitizer and whether valgrind's requests are at hand.

// AddressSanitizer, compiled in (g++ says so with a macro, clang with a feature test).
#if defined(__SANITIZE_ADDRESS__)
#define TRAVESSIA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TRAVESSIA_ASAN 1
#endif
#endif

#ifdef TRAVESSIA_ASAN
#include <sanitizer/asan_interface.h>
#define TRAVESSIA_ENVENENA(endereco, tamanho) ASAN_POISON_MEMORY_REGION(endereco, tamanho)
#define TRAVESSIA_DESENVENENA(endereco, tamanho) ASAN_UNPOISON_MEMORY_REGION(endereco, tamanho)
#else
#define TRAVESSIA_ENVENENA(endereco, tamanho) ((void)(endereco), (void)(tamanho))
#define TRAVESSIA_DESENVENENA(endereco, tamanho) ((void)(endereco), (void)(tamanho))
#endif

// valgrind's memcheck, asked at run time; its client requests cost nothing when it is not there.
// Without valgrind's header the requests are no-ops, and the program never believes it runs under it.
#if __has_include(<valgrind/memcheck.h>)
#include <valgrind/memcheck.h>
#else
#define VALGRIND_GET_VBITS(a, b, n) ((void)(a), (void)(b), 0)
#define VALGRIND_MALLOCLIKE_BLOCK(a, n, r, z)
#define VALGRIND_FREELIKE_BLOCK(a, r)
#define VALGRIND_MAKE_MEM_DEFINED(a, n)
#define VALGRIND_MAKE_MEM_UNDEFINED(a, n)
#define VALGRIND_MAKE_MEM_NOACCESS(a, n)
#endif
