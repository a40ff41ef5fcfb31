#pragma once

#include <string>

#include "idiomas/catalogo.h"

// The help of travessia-compara, from the tables of views, options, choices and strategies.
std::string TextoDeAjuda(const TCatalogo& textos);
