#pragma once

#include <sstream>

// A stream buffer that counts how often it was asked to flush.
class ContaDescargas : public std::stringbuf {
public:
    int descargas = 0;

protected:
    int sync() override {
        ++descargas;
        return std::stringbuf::sync();
    }
};
