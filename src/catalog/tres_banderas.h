#pragma once

// Three flags packed into one integer (0 to 7): the second is worth 1, the first 2, the third 4.
struct TTresBanderas
{
    bool primera = false;
    bool segunda = false;
    bool tercera = false;

    friend bool operator==(const TTresBanderas &, const TTresBanderas &) = default;
};

int tres_banderas_a_entero(const TTresBanderas &banderas);
// Reads the three lowest bits of the integer.
TTresBanderas entero_a_tres_banderas(int valor);
