#pragma once
// The vector instructions the scans use, where the processor has them. SSE2 is
// part of every x86-64 processor: GCC and Clang say so with __SSE2__,
// Microsoft's compiler with _M_X64 (and _M_IX86_FP 2 on 32-bit x86). All
// three take the intrinsics of the standard headers <emmintrin.h> (SSE2) and
// <xmmintrin.h> (the prefetch), so one code serves them.
#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#define ZINNA_SSE2 1
#include <emmintrin.h>
#include <xmmintrin.h>
#endif

// Asks for the cache line at `p` ahead of its use; nothing where the
// processor has no such instruction in its baseline.
inline void precharger(const void *p)
{
#if defined(ZINNA_SSE2)
    _mm_prefetch(static_cast<const char *>(p), _MM_HINT_T0);
#else
    (void)p;
#endif
}
