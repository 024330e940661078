// The competition keyword text of a match and the operations on it.
#include "competitions/clavescomentario.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <strings.h>
#include <utility>

#include "competitions/competicion.h"
#include "core/partido.h"

namespace {

// Reads the next word (at most 500 characters) from p; false at the end.
bool LeerPalabraClave(const char*& p, char* palabra)
{
    // The cast matters: isspace is undefined for a negative char, which accented letters can be.
    while (*p && std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    if (!*p)
        return false;
    int n = 0;
    while (*p && !std::isspace(static_cast<unsigned char>(*p))) {
        // A longer word loses its tail, but p still runs to the word's end, so the tail is not
        // read as a word of its own. The limit of 500 leaves room for the terminator in the
        // callers' 501 characters.
        if (n < 500)
            palabra[n++] = *p;
        ++p;
    }
    palabra[n] = '\0';
    return true;
}

// The country word of a league.
const char* PalabraPaisClaves(int pais)
{
    // A league whose country is not listed falls to the default and reads "LIGA AMISTOSO".
    switch (pais) {
    case 2: return "ALEMANIA";
    case 3: return "ARGENTINA";
    case 12: return "BELGICA";
    case 19: return "ESCOCIA";
    case 22: return "ESPANA";
    case 24: return "FRANCIA";
    case 27: return "HOLANDA";
    case 30: return "INGLATERRA";
    case 36: return "ITALIA";
    case 47: return "PORTUGAL";
    default: return "AMISTOSO";
    }
}

const char* PalabraDeId(int id, const std::initializer_list<std::pair<int, const char*>>& tabla)
{
    for (const auto& [k, w] : tabla)
        if (k == id)
            return w;
    return "AMISTOSO";
}

}  // namespace

bool BuscarPalabra(const char* texto, int inicio, const char* palabra, int* posicion)
{
    // A start equal to the length is accepted and simply finds no word. A start inside a word
    // makes the rest of that word count as the first one.
    if (!texto || !palabra || inicio < 0 || inicio > static_cast<int>(std::strlen(texto)))
        return false;
    const char* p = texto + inicio;
    char w[501];
    while (LeerPalabraClave(p, w)) {
        if (strcasecmp(w, palabra) == 0) {
            // Moves on to the next word or to the terminator, so LeerClave can go on reading from
            // the position given back.
            while (*p && std::isspace(static_cast<unsigned char>(*p)))
                ++p;
            if (posicion)
                *posicion = static_cast<int>(p - texto);
            return true;
        }
    }
    return false;
}

bool TieneClave(const char* texto, const char* palabra)
{
    // The test for an empty word comes first, and BuscarPalabra itself handles a null text.
    return palabra && *palabra && BuscarPalabra(texto, 0, palabra, nullptr);
}

bool LeerClave(const char* texto, const char* clave, int* n)
{
    // In "JORNADA = 12" the position found is that of "=", which has to be a word of its own;
    // sscanf then skips the space and reads 12. "JORNADA=12" is a single word and is not found. If
    // the key occurs twice, just the first one is looked at.
    int pos = 0;
    if (!BuscarPalabra(texto, 0, clave, &pos))
        return false;
    const char* p = texto + pos;
    char w[501];
    if (!LeerPalabraClave(p, w) || std::strcmp(w, "=") != 0)
        return false;
    int v = 0;
    if (std::sscanf(p, "%d", &v) != 1)
        return false;
    // Written only on success, so the caller's value survives a failed read.
    if (n)
        *n = v;
    return true;
}

bool ClaveIgual(const char* texto, const char* clave, int n)
{
    int v = 0;
    return LeerClave(texto, clave, &v) && v == n;
}

void AnadirClave(char* texto, const char* palabra)
{
    if (!texto || !palabra)
        return;
    // The bound keeps a text without terminator from being read past its 256 characters; it then
    // counts as 255 used and no word fits.
    const size_t usado = strnlen(texto, kTamClavesComentario - 1);
    const size_t largo = std::strlen(palabra);
    // One space and the word, and the terminator, within the 256 characters.
    if (usado + 1 + largo + 1 > static_cast<size_t>(kTamClavesComentario))
        return;
    // The space goes in front even when the text is empty: the first word "LIGA" gives " LIGA".
    // The readers skip leading spaces.
    texto[usado] = ' ';
    std::memcpy(texto + usado + 1, palabra, largo);
    texto[usado + 1 + largo] = '\0';
}

bool ClavesCompeticion(char* texto, const CPartido* partido, CCompeticion* competicion)
{
    if (!texto || !partido || !competicion)
        return false;
    // AnadirClave appends to what is there, so an old text has to be emptied first.
    texto[0] = '\0';
    const int id = competicion->GetId();
    const CDescriptorCompeticion& d = competicion->GetDescriptor();
    // Both 0 and 0xFFFF stand for a competition without a country.
    const bool pais = d.m_nPais != 0 && d.m_nPais != 0xFFFF;
    // The order decides: these two ids win over whatever their descriptor says, and a league
    // without a country goes on to the cup and tournament branches.
    if (id == 6004 || id == 6005) {
        AnadirClave(texto, id == 6004 ? "LIGA" : "COPA");
        AnadirClave(texto, "VIRTUAL");
    } else if (d.m_bLiga && pais) {
        AnadirClave(texto, "LIGA");
        AnadirClave(texto, PalabraPaisClaves(d.m_nPais));
    } else if (d.m_bEliminatoria) {
        AnadirClave(texto, "COPA");
        AnadirClave(texto, PalabraDeId(id, {{3000, "COPA_REY"}, {3001, "FA_CUP"}, {3002, "BRAMLEY_CUP"},
                                            {3003, "COPA_ITALIA"}, {3004, "COPA_FRANCIA"}, {3005, "COPA_ALEMANIA"},
                                            {3007, "COPA_PORTUGAL"}, {3008, "COPA_ESCOCIA"}, {3009, "COPA_HOLANDA"},
                                            {3010, "COPA_BELGICA"}, {5000, "COPA_UEFA"}, {5001, "INTERTOTO"},
                                            {5002, "COPA_EUROPA"}}));
    } else {
        AnadirClave(texto, "TORNEO");
        AnadirClave(texto, PalabraDeId(id, {{4000, "SUPERCOPA_ESPANA"}, {4001, "CHARITY_SHIELD"},
                                            {4002, "SUPERCOPA_ITALIA"}, {4003, "TROFEO_FRANCIA"},
                                            {4004, "SUPERCOPA_ALEMANIA"}, {5003, "SUPERCOPA_EUROPA"},
                                            {6001, "COPA_INTERCONTINENTAL"}, {8001, "TORVEL"}, {8002, "SOLVANTE"},
                                            {8003, "TNARANJA"}, {8004, "MORVELA"}, {8005, "TVALDERNO"},
                                            {8006, "TSALINEROS"}, {8007, "TCPALMA"}, {8008, "LINEA"},
                                            {8009, "BARCELONA"}, {8010, "VIGO"}, {8011, "VMADRID"}, {8012, "GIJON"}}));
    }
    if (pais) {
        AnadirClave(texto, "NACIONAL");
    } else {
        // The area word: 8 Europe and 2 South America say "EUROPEA" (as 0xFFFF does); none of
        // 1, 4 and 16 says "INTERNACIONAL".
        if (d.m_nArea & (8 | 2))
            AnadirClave(texto, "EUROPEA");
        // Tested apart from the line above, so both words can appear: area 8 gives "EUROPEA
        // INTERNACIONAL", 0xFFFF gives only "EUROPEA" and 0 only "INTERNACIONAL".
        if (!(d.m_nArea & (1 | 4 | 16)))
            AnadirClave(texto, "INTERNACIONAL");
    }
    // The stage, the leg and the promotion play-off, from the day bits the record took when the
    // match was prepared; a record without the leg bits knows a second leg by its first leg's score.
    const uint32_t bits = partido->m_nCambiosDia;
    // Ordered from the final downwards because the first bit that matches wins.
    static constexpr struct {
        uint32_t bit;
        const char* palabra;
    } kFases[] = {{0x2000, "FINAL"}, {0x1000, "SEMIFINAL"}, {0x800, "CUARTOS"},
                  {0x400, "OCTAVOS"}, {0x200, "1/16"},      {0x100, "1/32"}};
    // Only a starting value: any round bit replaces it, so bits 0x480 give "OCTAVOS" and 0x80
    // alone gives "RONDA_PREVIA".
    const char* fase = (bits & 0x80u) ? "RONDA_PREVIA" : nullptr;
    for (const auto& f : kFases)
        if (bits & f.bit) {
            fase = f.palabra;
            break;
        }
    if (fase)
        AnadirClave(texto, fase);
    // The first-leg bit is tested first and excludes "VUE". CCompeticion::PrepararVuelta fills
    // m_nIdaLocal, which marks a second leg here even without bit 0x2.
    if (bits & 0x1u)
        AnadirClave(texto, "IDA");
    else if ((bits & 0x2u) || partido->m_nIdaLocal != CPartido::kSinIda)
        AnadirClave(texto, "VUE");
    if (bits & 0x4u)
        AnadirClave(texto, "PROMOCION");
    // Comes last so that the competition's words follow the common ones. The call passes no size,
    // so an override has to know the limit of 256 characters itself.
    competicion->AnadirEstado(texto, 0, 0);
    texto[kTamClavesComentario - 1] = '\0';
    return true;
}
