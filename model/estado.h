#pragma once

// A puzzle state, seen from the start bank: how many missionaries and cannibals are still there,
// and which side the boat is on (1 = start bank, 0 = far bank).
class TEstado {
public:
    TEstado() = default;
    TEstado(int missionarios, int canibais, int barco)
        : missionarios(missionarios), canibais(canibais), barco(barco) {}

    int Missionarios() const { return missionarios; }
    int Canibais() const { return canibais; }
    int Barco() const { return barco; }

    friend bool operator==(const TEstado&, const TEstado&) = default;

private:
    // (-1, -1, -1) marks a state that has not been set yet.
    int missionarios = -1;
    int canibais = -1;
    int barco = -1;
};

// Nobody and the boat left on the start bank.
inline bool EstadoObjetivo(TEstado estado) {
    return estado.Missionarios() == 0 && estado.Canibais() == 0 && estado.Barco() == 0;
}
