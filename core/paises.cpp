// CListaPaises: country names, flags, team lists, membership tables and name tables.
#include "core/paises.h"

#include <cstdio>
#include <iterator>
#include <new>

#include "core/contexto.h"
#include "core/nombrepaisidioma.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "texts/tablas.h"
#include "texts/tx_paises.h"

namespace {

// Members of the European Union, by country number.
const int kComunitarios[] = {2, 5, 12, 18, 19, 22, 23, 24, 26, 27, 30, 31, 32, 36, 38, 44, 45, 47, 53};
// European countries, by country number.
const int kEuropeos[] = {1,  2,  5,  6,  7,  9,  11, 12, 15, 17, 18, 19, 20, 21, 22, 23, 24, 26, 27, 29, 30, 31, 32,
                         33, 34, 36, 37, 38, 39, 40, 44, 45, 47, 48, 49, 50, 51, 53, 54, 55, 56, 58, 75, 112, 114};

// Sizes a membership table to `num` countries, all 0, and marks the listed
// numbers that lie below `num`.
template <std::size_t N>
void Marcar(CLista<uint8_t>& tabla, int num, const int (&miembros)[N])
{
    tabla.RemoveAll();
    tabla.SetSize(num);
    for (int i = 0; i < num; ++i)
        tabla[i] = 0;
    // Numbers from the end of the table on are skipped, which keeps the write inside it. With 20
    // countries the European Union list marks 2, 5, 12, 18 and 19, and 22 onwards is dropped.
    for (int pais : miembros)
        if (pais < num)
            tabla[pais] = 1;
}

bool Miembro(const CLista<uint8_t>& tabla, int pais)
{
    // The range test comes first, so an empty table, as before Cargar or after Liberar, answers
    // false without being read.
    return pais >= 0 && pais < tabla.GetNum() && tabla[pais] != 0;
}

void BorrarSuperficies(CLista<CGFXSurface*>& lista)
{
    // The list holds plain pointers, so each picture is deleted here before RemoveAll drops its
    // slot. The loop variable is a reference so that the null reaches the list itself.
    for (CGFXSurface*& s : lista) {
        delete s;
        s = nullptr;
    }
    lista.RemoveAll();
}

// A new flag picture from the country's file, or country 0's when that one
// is missing; an empty surface when neither loads.
CGFXSurface* CrearBandera(const char* patron, int pais)
{
    CGFXSurface* s = NuevoObjeto<CGFXSurface>();
    // The longest result, a big flag with a five-digit number, takes 28 characters and the final
    // zero. Country 7 gives a name ending in ba960007.bmp.
    char ruta[64];
    std::snprintf(ruta, sizeof ruta, patron, static_cast<unsigned>(pais));
    if (!s->Create(ruta, 0, -1, GFXGetDepth())) {
        std::snprintf(ruta, sizeof ruta, patron, static_cast<unsigned>(CListaPaises::kPaisBanderaPorDefecto));
        s->Create(ruta, 0, -1, GFXGetDepth());
    }
    return s;
}

// The country names' table of the text tables: country n is element n % 32 of list n / 32.
struct SListaNombresPais {
    const char* const* textos;
    int num;
};
// Each list carries its own length, because the lookup must stop at the real end of a list shorter
// than 32.
const SListaNombresPais kListasNombresPais[] = {
    {tx_paises::TX_PAISES_0, static_cast<int>(std::size(tx_paises::TX_PAISES_0))},
    {tx_paises::TX_PAISES_1, static_cast<int>(std::size(tx_paises::TX_PAISES_1))},
    {tx_paises::TX_PAISES_2, static_cast<int>(std::size(tx_paises::TX_PAISES_2))},
    {tx_paises::TX_PAISES_3, static_cast<int>(std::size(tx_paises::TX_PAISES_3))},
};
constexpr int kNombresPorListaPais = 32;

}  // namespace

// Null means that there is no translated name, and GetNombre then falls back on the name from the
// loaded file.
const char* NombrePaisIdioma(int pais)
{
    const int32_t idioma = textos::principal::g_nIdioma;
    if (idioma < textos::kIdiomaIngles || idioma > textos::kIdiomaAleman || pais < 0)
        return nullptr;
    // Negative numbers were turned away above, so quotient and remainder are both valid indexes.
    // Country 36 gives list 1, element 4; country 128 gives list 4, which is past the table.
    const size_t lista = static_cast<size_t>(pais / kNombresPorListaPais);
    const int elemento = pais % kNombresPorListaPais;
    if (lista >= std::size(kListasNombresPais) || elemento >= kListasNombresPais[lista].num)
        return nullptr;
    const char* n = kListasNombresPais[lista].textos[elemento];
    // An empty text counts as no translation.
    return n && *n ? n : nullptr;
}

void CListaPaises::Cargar()
{
    // Everything from an earlier load goes first, so Cargar can be called again; flag and
    // name-table pointers handed out before are then invalid.
    Liberar();
    m_Nombres.Cargar(kArchivoNombres);  // without names the table is simply empty
    const int num = m_Nombres.GetNum();
    m_aBanderas.SetSize(num);
    m_aBanderasMini.SetSize(num);
    m_aNombres.SetSize(num);
    // Null marks a slot as not loaded yet: CargarBanderas and GetTabla test for it, and Liberar
    // deletes whatever is not null.
    for (int i = 0; i < num; ++i) {
        m_aBanderas[i] = nullptr;
        m_aBanderasMini[i] = nullptr;
        m_aNombres[i] = nullptr;
    }
    m_aEquipos.RemoveAll();
    Marcar(m_aComunitarios, num, kComunitarios);
    Marcar(m_aEuropeos, num, kEuropeos);
}

void CListaPaises::Liberar()
{
    m_Nombres.Liberar();
    BorrarSuperficies(m_aBanderas);
    BorrarSuperficies(m_aBanderasMini);
    for (CTablaNombres*& t : m_aNombres) {
        delete t;
        t = nullptr;
    }
    m_aNombres.RemoveAll();
    m_aEquipos.RemoveAll();
    m_aComunitarios.RemoveAll();
    m_aEuropeos.RemoveAll();
}

const char* CListaPaises::GetNombre(int pais) const
{
    if (m_Nombres.GetNum() == 0 || pais < 0)
        return "";
    // The substitution is made before the language lookup, so a number past the list gets country
    // 0's name in the current language too.
    const int numero = pais < m_Nombres.GetNum() ? pais : 0;
    // The world's data names the countries in Spanish; under another language (English to German) a
    // country of the names' table takes its name from there.
    if (const char* n = NombrePaisIdioma(numero))
        return n;
    return m_Nombres.GetCadena(numero);
}

// Only ever enlarges the list. With 10 slots and country 14 it becomes 15 long, and slots 10 to 14
// are set to null while the older pointers stay.
void CListaPaises::Crecer(int pais, CLista<CGFXSurface*>& lista)
{
    const int antes = lista.GetNum();
    if (pais < antes)
        return;
    lista.SetSize(pais + 1);
    for (int i = antes; i <= pais; ++i)
        lista[i] = nullptr;
}

void CListaPaises::CargarBanderas(int pais)
{
    Crecer(pais, m_aBanderas);
    Crecer(pais, m_aBanderasMini);
    // The big flag stands for the pair: both pointers are stored together below, once both
    // pictures exist.
    if (m_aBanderas[pais])
        return;
    CGFXSurface* grande = CrearBandera("dbdat\\banderas\\ba96%04u.bmp", pais);
    CGFXSurface* mini = nullptr;
    // Until it is stored, the big flag belongs to this function alone, so a failure while making
    // the small one must delete it before passing the exception on.
    try {
        mini = CrearBandera("dbdat\\miniband\\ba96%04u.bmp", pais);
    } catch (...) {
        delete grande;
        throw;
    }
    m_aBanderas[pais] = grande;
    delete m_aBanderasMini[pais];
    m_aBanderasMini[pais] = mini;
}

CGFXSurface* CListaPaises::GetBandera(int pais)
{
    if (pais < 0 || pais > kMaxPais)
        return nullptr;
    // This may lengthen the flag arrays past the number of names; GetNumPaises does not change.
    CargarBanderas(pais);
    return m_aBanderas[pais];
}

CGFXSurface* CListaPaises::GetBanderaMini(int pais)
{
    if (pais < 0 || pais > kMaxPais)
        return nullptr;
    CargarBanderas(pais);
    return m_aBanderasMini[pais];
}

void CListaPaises::SetEquipos(int pais, const CListaIdsEquipos& equipos)
{
    if (pais < 0 || pais > kMaxPais)
        return;
    if (pais >= m_aEquipos.GetNum())
        m_aEquipos.SetSize(pais + 1);
    m_aEquipos[pais].Copiar(equipos);
}

int CListaPaises::GetNumEquipos(int pais) const
{
    // The -1 tells a country the array does not reach from one whose list is empty, which gives 0.
    if (pais < 0 || pais >= m_aEquipos.GetNum())
        return -1;
    return m_aEquipos[pais].GetNum();
}

uint32_t CListaPaises::GetEquipo(int pais, int i) const
{
    // The order matters: the country is checked before its list is asked for a length.
    if (pais < 0 || pais >= m_aEquipos.GetNum() || i < 0 || i >= m_aEquipos[pais].GetNum())
        return 0;
    return m_aEquipos[pais][i];
}

bool CListaPaises::EsPaisComunitario(int pais) const
{
    return Miembro(m_aComunitarios, pais);
}

bool CListaPaises::EsPaisEuropeo(int pais) const
{
    return Miembro(m_aEuropeos, pais);
}

CTablaNombres* CListaPaises::GetTabla(int pais)
{
    if (pais < 0 || pais > kMaxPais)
        return nullptr;
    const int antes = m_aNombres.GetNum();
    if (pais >= antes) {
        m_aNombres.SetSize(pais + 1);
        for (int i = antes; i <= pais; ++i)
            m_aNombres[i] = nullptr;
    }
    if (!m_aNombres[pais]) {
        CTablaNombres* tabla = NuevoObjeto<CTablaNombres>();
        // Stored before loading, so the array already owns the table if a load throws, and Liberar
        // will delete it.
        m_aNombres[pais] = tabla;
        // The fallback loads into the same object, which stays in the slot whatever the result, so
        // later calls return it without trying the files again.
        if (tabla->Cargar(static_cast<uint32_t>(pais)) != CListaCadenas::kCargada)
            tabla->Cargar(kPaisNombresPorDefecto);
    }
    return m_aNombres[pais];
}

bool EsPaisComunitario(int pais)
{
    // The pointer is tested before use because the context may hold no table; the call through it
    // reaches the member function, not this one again.
    const CListaPaises* paises = CContextoJuego::m_pListaPaises;
    return paises && paises->EsPaisComunitario(pais);
}

bool EsPaisEuropeo(int pais)
{
    const CListaPaises* paises = CContextoJuego::m_pListaPaises;
    return paises && paises->EsPaisEuropeo(pais);
}
