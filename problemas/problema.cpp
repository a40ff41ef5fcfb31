/*
 * Writes a crossing's three numbers itself, since NaOutra needs another family to be held, and
 * delegates the rest.
 */
#include "problemas/problema.h"

std::string TProblema::Texto(TEstado estado) const {
    if (EATravessia()) {
        return "(" + std::to_string(estado.Missionarios()) + ", " + std::to_string(estado.Canibais()) + ", " +
               std::to_string(estado.Barco()) + ")";
    }
    return NaOutra([&](const auto& familia) { return familia.Texto(estado); });
}
