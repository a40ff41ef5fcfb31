#pragma once

// The global operator new of a test program that links alocacao_que_falha.cpp: it can be made to fail
// one call of the calling thread's, as it would where memory runs out.

// The `n`-th call from now (0 for the next) fails, with std::bad_alloc or, for the nothrow forms, null.
void FalhaNaChamada(long n);

// Whether the call has come and failed; the operator is disarmed either way.
bool Falhou();
