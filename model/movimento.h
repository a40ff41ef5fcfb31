#pragma once

// One crossing of the boat: how many missionaries and how many cannibals it carries.
struct TMovimento {
    int missionarios;
    int canibais;

    friend bool operator==(const TMovimento&, const TMovimento&) = default;
};
