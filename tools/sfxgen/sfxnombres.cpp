// The names the sound bank speaks, read from the database archives of the game folder.
#include <cstring>
#include <set>

#include "platform/lienzo/lectorbinario.h"
#include "tools/makeworld/idsmundo.h"
#include "tools/sfxgen/sfxgen.h"

namespace {

struct SEntradaNombres {
    uint32_t nId = 0;
    std::string sNombre;
    uint32_t nOffset = 0;
    uint32_t nTamano = 0;
};

// The entry table of a database archive with the names as written (every
// length and offset checked against the file).
bool NombresLeerArchivo(const char* ruta, std::vector<uint8_t>& bytes, std::vector<SEntradaNombres>& entradas)
{
    CNXReadBinaryFile f;
    if (!f.OpenEx(ruta) || f.GetSize() < 20)
        return false;
    bytes.resize(static_cast<size_t>(f.GetSize()));
    if (f.Read(bytes.data(), f.GetSize()) != f.GetSize() || std::memcmp(bytes.data(), "NXFI", 4) != 0)
        return false;
    CNXReadBinaryFile m;
    m.OpenMemory(bytes.data(), static_cast<int32_t>(bytes.size()));
    m.Seek(16);
    uint32_t n = 0;
    m.Read(n);
    if (uint64_t{n} * 13 > bytes.size())
        return false;
    entradas.clear();
    for (uint32_t i = 0; i < n; ++i) {
        SEntradaNombres e;
        uint8_t largo = 0;
        char nombre[256];
        if (m.Read(e.nId) != 4 || m.Read(largo) != 1 || m.Read(nombre, largo) != largo || m.Read(e.nOffset) != 4 ||
            m.Read(e.nTamano) != 4)
            return false;
        e.sNombre.assign(nombre, largo);
        if (uint64_t{e.nOffset} + e.nTamano > bytes.size())
            e.nTamano = 0;
        entradas.push_back(std::move(e));
    }
    return true;
}

}  // namespace

bool LeerNombresSfx(COpcionesSfx& opciones)
{
    std::vector<uint8_t> bytesEquipos, bytesJugadores;
    std::vector<SEntradaNombres> equipos, jugadores;
    if (!NombresLeerArchivo("dbdat\\eq00022.fdi", bytesEquipos, equipos) ||
        !NombresLeerArchivo("dbdat\\jug00022.fdi", bytesJugadores, jugadores))
        return false;
    opciones.m_Equipos.clear();
    opciones.m_Jugadores.clear();
    for (const SEntradaNombres& e : equipos)
        if (e.nId > 0 && e.nId <= 0xffff && !e.sNombre.empty())
            opciones.m_Equipos.push_back({static_cast<uint16_t>(e.nId), e.sNombre});
    // The players of the top division of each league country: a team record
    // ends with its squad, a u16 count and {u8 absent, u32 player id} each.
    std::set<uint32_t> primera;
    for (int i = 0; i < kNumDivisionesMundo; ++i)
        if (kDivisionesMundo[i].nivel == 0)
            for (int k = 0; k < kDivisionesMundo[i].num; ++k)
                primera.insert(kDivisionesMundo[i].ids[k]);
    std::set<uint32_t> jugadoresPrimera;
    for (const SEntradaNombres& e : equipos) {
        if (!primera.count(e.nId) || e.nTamano < 2)
            continue;
        const uint8_t* r = bytesEquipos.data() + e.nOffset;
        for (uint32_t n = 1; n <= 80 && 2 + 5 * n <= e.nTamano; ++n) {
            const uint32_t base = e.nTamano - 5 * n;
            if ((r[base - 2] | (r[base - 1] << 8)) != static_cast<int>(n))
                continue;
            for (uint32_t k = 0; k < n; ++k) {
                const uint8_t* p = r + base + 5 * k;
                jugadoresPrimera.insert(p[1] | (p[2] << 8) | (p[3] << 16) | (uint32_t(p[4]) << 24));
            }
            break;
        }
    }
    for (const SEntradaNombres& e : jugadores)
        if (e.nId > 0 && e.nId <= 0xffff && !e.sNombre.empty() && jugadoresPrimera.count(e.nId))
            opciones.m_Jugadores.push_back({static_cast<uint16_t>(e.nId), e.sNombre});
    return true;
}
