// A serial line (a serial port or a modem on one): raw 8-bit bytes, never blocking.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CPuertoSerie {
public:
    CPuertoSerie() = default;
    ~CPuertoSerie() { Cerrar(); }
    CPuertoSerie(const CPuertoSerie&) = delete;
    CPuertoSerie& operator=(const CPuertoSerie&) = delete;

    // Opens a device at 115,200 bits a second, 8 bits, no parity, raw; false when it cannot.
    bool Abrir(const char* ruta);
    // Takes an open descriptor (one end of a pseudo-terminal, say), made raw and non-blocking.
    bool Adoptar(int descriptor);
    void Cerrar();
    bool Abierto() const { return m_nDescriptor >= 0; }

    // Bytes read (0 when none waits), or -1 when the line is gone.
    long Leer(uint8_t* destino, size_t maximo);
    // Bytes written (0 when the line takes none now), or -1 when the line is gone.
    long Escribir(const uint8_t* origen, size_t bytes);

private:
    int m_nDescriptor = -1;
};

// The serial devices this machine has that can be opened, in name order.
std::vector<std::string> PuertosSerie();
