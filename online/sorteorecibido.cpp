// A draw the game server sent: checked against what the event carries, then shown on the draw screen.
#include "online/sorteorecibido.h"

#include <algorithm>
#include <cstring>

#include "online/data/sesion.h"
#include "platform/win/cadenas.h"
#include "texts/catalogo.h"

namespace {

// The field may fill its array with no terminating zero, so the search stops at `tam`: a 4-byte
// field holding "ABCD" gives all four characters, one holding "AB" and a zero gives two.
std::string TextoAcotado(const char* texto, size_t tam)
{
    const void* fin = std::memchr(texto, 0, tam);
    return std::string(texto, fin ? static_cast<const char*>(fin) - texto : tam);
}

}  // namespace

std::string TextoCompeticionLocal(const std::string& recibido)
{
    if (recibido.empty())
        return recibido;
    constexpr int32_t kIdiomas[] = {textos::kIdiomaEspanol,  textos::kIdiomaArgentino, textos::kIdiomaIngles,
                                    textos::kIdiomaItaliano, textos::kIdiomaFrances,   textos::kIdiomaCatalan,
                                    textos::kIdiomaAleman};
    // The first entry that matches in catalogue order wins, so a wording shared by two texts takes
    // the earlier one's translation.
    for (size_t k = 0; k < textos::g_nCatalogo; ++k) {
        const textos::SEntradaCatalogo& e = textos::g_aCatalogo[k];
        if (e.eTabla != textos::ETabla::Principal || std::strncmp(e.pszContexto, "tx_comp", 7) != 0)
            continue;
        for (size_t i = 0; i < e.nElementos; ++i) {
            const char* const& clave = e.ppTextos[i];
            if (!clave || !*clave)
                continue;
            for (const int32_t idioma : kIdiomas) {
                // `clave` is the entry's text in the language in force, and serves here as the key
                // to its wording in each of the others.
                const char* t = textos::principal::TextoEnIdioma(clave, idioma);
                if (t && *t && MayusculasAnsi(t) == recibido)
                    return MayusculasAnsi(clave);  // the text in force: this game's language
            }
        }
    }
    return recibido;
}

bool CSorteoRecibido::Desde(const CVTDASorteoCompeticion& e)
{
    m_sTitulo = TextoCompeticionLocal(TextoAcotado(e.m_szTitulo, sizeof e.m_szTitulo));
    m_sSubtitulo = TextoCompeticionLocal(TextoAcotado(e.m_szSubtitulo, sizeof e.m_szSubtitulo));
    m_aPartidos.clear();
    m_aEquipos.clear();
    m_Datos = CDatosSorteo();
    m_Datos.m_nCompeticion = static_cast<int32_t>(e.m_nCompeticion);
    // These pointers stay good only while both strings are left unchanged, so the strings are
    // filled first.
    m_Datos.m_szTitulo = m_sTitulo.c_str();
    m_Datos.m_szSubtitulo = m_sSubtitulo.c_str();
    m_Datos.m_bSoloIda = e.m_nSorteo1 != 0;
    // The club count never goes beyond what the event holds: a group draw's ids, or two clubs a match.
    if (!e.m_aIdsEquipos.empty()) {
        // With ids present the matches are ignored: a count of 32 with 30 ids gives 30 clubs, and
        // a count of 0 gives false.
        const size_t n = std::min<size_t>(e.m_nEquipos, e.m_aIdsEquipos.size());
        m_aEquipos.assign(e.m_aIdsEquipos.begin(), e.m_aIdsEquipos.begin() + static_cast<std::ptrdiff_t>(n));
        m_Datos.m_nEquipos = static_cast<int>(n);
        m_Datos.m_pGrupos = m_aEquipos.data();
        return n > 0;
    }
    // Two clubs make a match and an odd one is dropped: a count of 7 with 5 matches carried gives
    // 3 matches, so 6 clubs below.
    const size_t partidos = std::min<size_t>(e.m_nEquipos / 2, e.m_aPartidos.size());
    for (size_t i = 0; i < partidos; ++i) {
        CPartido p;
        p.m_nLocal = e.m_aPartidos[i].m_nLocal;
        p.m_nVisitante = e.m_aPartidos[i].m_nVisitante;
        p.m_nEstadio = e.m_aPartidos[i].m_nCampo;
        m_aPartidos.push_back(p);
    }
    m_Datos.m_nEquipos = static_cast<int>(2 * partidos);
    // Taken only after the loop, since `push_back` may move the records.
    m_Datos.m_pIda = m_aPartidos.empty() ? nullptr : m_aPartidos.data();
    return partidos > 0;
}

int MostrarSorteoRecibido(const CVTDASorteoCompeticion& evento)
{
    CSorteoRecibido sorteo;
    if (!sorteo.Desde(evento))
        return 1;
    int resultado = 0;
    // `m_Datos` points into the local `sorteo`, so what the screen is given lasts only until this
    // function returns.
    if (!EnlacePantallasComp().m_pMostrarSorteo || !EnlacePantallasComp().m_pMostrarSorteo(sorteo.m_Datos, resultado))
        return 0;
    return resultado;
}
