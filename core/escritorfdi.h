// CEscritorFDI: builds a database archive (the format that CArchivoFDI reads)
// from records written with the records' own writers. The sample-world
// generator and the tests write every archive through it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class CEscritorFDI {
public:
    // Adds an entry; entries keep the order of the calls (the loaders expect
    // ascending ids). Names longer than 255 bytes are cut to 255.
    void Anadir(uint32_t id, const std::string& nombre, const std::vector<uint8_t>& registro);

    int GetNum() const { return static_cast<int>(m_aEntradas.size()); }

    // The whole archive: header, entry table, then the records in entry order.
    std::vector<uint8_t> Bytes() const;
    // Writes the archive to a path of the program (the folder must exist);
    // false when it cannot be written whole.
    bool Grabar(const char* ruta) const;

private:
    struct Entrada {
        uint32_t id;
        std::string nombre;
        std::vector<uint8_t> registro;
    };
    std::vector<Entrada> m_aEntradas;
};
