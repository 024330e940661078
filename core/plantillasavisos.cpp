// CPlantillasAvisos: the template file, the table's look-ups and the
// composition of a notice's text.
#include "core/plantillasavisos.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "core/articulos.h"
#include "core/aviso.h"
#include "core/busquedaordenada.h"
#include "core/claves.h"
#include "core/contexto.h"
#include "core/ficherodanado.h"
#include "core/formato.h"
#include "core/jugador.h"
#include "core/listaordenada.h"
#include "core/registroflujo.h"
#include "core/textodinero.h"
#include "platform/lienzo/cadena.h"
#include "platform/lienzo/fichero.h"
#include "platform/lienzo/lectorbinario.h"
#include "texts/tablas.h"

// Turns the scrambled template file into a table sorted by notice type and composes notice
// sentences from it. A load empties the table, fills it record by record and sorts it last,
// because look-ups are binary searches. The variant texts are raw new[] blocks that the table
// frees by hand, so a text that changes tables must leave its old one. Composition goes from the
// look-up to a variant and then to its placeholders, gathering the text and joining articles to
// names before the bounded output is written.
void CPlantillaAviso::Liberar()
{
    for (char* variante : m_aVariantes)
        delete[] variante;
    m_aVariantes.RemoveAll();
    m_aRespuestas.RemoveAll();
}

void CPlantillasAvisos::Vaciar()
{
    // The templates have no destructor that frees their texts, so this must happen before the
    // array that reaches them goes.
    for (CPlantillaAviso& plantilla : *this)
        plantilla.Liberar();
    RemoveAll();
}

namespace {

// Thrown as a plain int, so that the loader's catch (int) treats a bad length or count like a
// short read of the stream.
constexpr int kErrorFormato = -2;

// Reads u16 L and L scrambled bytes into a new owned text. L must fit in what
// is left of the stream, so a damaged length never allocates past the file.
char* LeerTextoPlantilla(CNXInputStream& f)
{
    uint16_t largo = 0;
    f.ReadOrThrow(largo);
    if (largo > f.GetSize() - f.GetPosition())
        throw kErrorFormato;
    char* texto = new (std::nothrow) char[largo + 1u];
    if (!texto)
        CGFXException::SinMemoria();
    try {
        f.ReadOrThrow(texto, largo);
    } catch (...) {
        delete[] texto;
        throw;
    }
    // Only the bytes read are unscrambled, before the terminator goes in. The save makes the same
    // call to scramble, so the key applied twice must give back the text.
    AplicarClaveTextos(texto, largo);
    texto[largo] = '\0';
    return texto;
}

// A template's filter bytes after its kind, for the table's save and its load.
template <class Paso, class Plantilla>
void CamposFiltro(Paso paso, Plantilla& p)
{
    paso.Campo(p.m_nCategoria);
    paso.Campo(p.m_nPrioridad);
    paso.Campo(p.m_nCola);
    paso.Campo(p.m_nClase);
    paso.Campo(p.m_nNivel);
}

void LeerBytesFiltro(CNXInputStream& f, CPlantillaAviso& p)
{
    CLecturaCampos paso(f);
    CamposFiltro(paso, p);
}

// Owns the text from the call on: if the list cannot take it, it is freed here and the caller must
// not use it.
void AnadirVariante(CPlantillaAviso& p, char* texto)
{
    try {
        p.m_aVariantes.Anadir(texto);
    } catch (...) {
        delete[] texto;
        throw;
    }
}

// Replaces the answers instead of adding to them, and a zero leaves no gap: A = 0 with B = 7 gives
// a list holding just 7.
void RespuestasAB(CPlantillaAviso& p, uint32_t a, uint32_t b)
{
    p.m_aRespuestas.RemoveAll();
    if (a)
        p.m_aRespuestas.Anadir(a);
    if (b)
        p.m_aRespuestas.Anadir(b);
}

}  // namespace

bool CPlantillasAvisos::Cargar(const char* ruta)
{
    CNXReadBinaryFile f;
    if (!f.OpenEx(ruta)) {
        Vaciar();
        return FicheroIlegible(ruta);
    }
    // A file that is there and does not read whole, holds a format word no reader knows or bytes
    // past its last record is damaged: said, and the game goes on without templates.
    uint32_t formato = 0;
    // The stream loader accepts an unknown format word and leaves empty templates, so the word is
    // tested here first; the rewind then lets that loader read the header itself.
    const bool conFormato = f.Read(formato) == 4 && formato <= 3;
    f.Seek(0);
    if (conFormato && Cargar(f) && f.GetPosition() == f.GetSize())
        return true;
    Vaciar();
    AvisarFicheroDanado(ruta, kDanadoSinContenido);
    return false;
}

const char* CPlantillasAvisos::ArchivoIdioma(int32_t idioma)
{
    switch (idioma) {
    case textos::kIdiomaArgentino: return "dbdat\\aviso022.ar";
    case textos::kIdiomaIngles: return "dbdat\\aviso022.en";
    case textos::kIdiomaItaliano: return "dbdat\\aviso022.it";
    case textos::kIdiomaFrances: return "dbdat\\aviso022.fr";
    case textos::kIdiomaCatalan: return "dbdat\\aviso022.ca";
    case textos::kIdiomaAleman: return "dbdat\\aviso022.de";
    default: return nullptr;
    }
}

bool CPlantillasAvisos::CargarIdioma(int32_t idioma)
{
    const char* ruta = ArchivoIdioma(idioma);
    if (!ruta)
        return false;
    // Read whole first (a missing file says nothing, a damaged one is named), so that nothing
    // of a damaged file reaches the table.
    CPlantillasAvisos propias;
    if (!propias.Cargar(ruta))
        return false;
    for (CPlantillaAviso& propia : propias) {
        if (propia.m_aVariantes.IsEmpty())
            continue;
        const CPlantillaAviso* encontrada = Buscar(propia.m_nTipo);
        if (!encontrada)
            continue;
        // The template found lies in this table, which is not const here. Its type must stay as it
        // is, or the order that Buscar relies on would break.
        CPlantillaAviso& destino = const_cast<CPlantillaAviso&>(*encontrada);
        for (char* variante : destino.m_aVariantes)
            delete[] variante;
        destino.m_aVariantes.RemoveAll();
        // The texts change hands: the language's table lets them go without freeing them.
        for (int i = 0; i < propia.m_aVariantes.GetNum(); ++i) {
            // The text is added before its old pointer is nulled, so if the add fails propia still
            // holds it and its table frees it.
            destino.m_aVariantes.Anadir(propia.m_aVariantes[i]);
            propia.m_aVariantes[i] = nullptr;
        }
    }
    return true;
}

bool CPlantillasAvisos::Cargar(CNXInputStream& f)
{
    Vaciar();
    try {
        uint32_t formato = 0, n = 0;
        f.ReadOrThrow(formato);
        f.ReadOrThrow(n);
        // Each record takes at least 5 bytes: a count beyond the file is damage.
        if (n > static_cast<uint32_t>(f.GetSize() - f.GetPosition()) / 5)
            throw kErrorFormato;
        // The check above bounds this: with 23 bytes left at most 4 records pass, so a damaged
        // count cannot ask for a huge array.
        SetSize(static_cast<int>(n));
        if (formato <= 1) {
            // Counts the templates filled from the front, since several records can make one.
            // Types 5, 5, 9 end with usadas = 2: one template with two variants and one with a
            // single variant.
            int usadas = 0;
            for (uint32_t r = 0; r < n; ++r) {
                uint32_t tipo = 0;
                f.ReadOrThrow(tipo);
                f.SkipOrThrow(1);
                CPlantillaAviso filtro;
                LeerBytesFiltro(f, filtro);
                uint32_t a = 0, b = 0;
                f.ReadOrThrow(a);
                f.ReadOrThrow(b);
                char* texto = LeerTextoPlantilla(f);
                // Only the previous template is compared, so a type that comes back after another
                // one starts a second template. The zero test keeps the first record from looking
                // at index -1.
                if (usadas == 0 || (*this)[usadas - 1].m_nTipo != tipo)
                    (*this)[usadas++].m_nTipo = tipo;
                CPlantillaAviso& p = (*this)[usadas - 1];
                AnadirVariante(p, texto);
                // Variants pile up in file order, but these bytes and the answers are overwritten,
                // so the last record of a run decides them.
                p.m_nCategoria = filtro.m_nCategoria;
                p.m_nPrioridad = filtro.m_nPrioridad;
                p.m_nCola = filtro.m_nCola;
                p.m_nClase = filtro.m_nClase;
                p.m_nNivel = filtro.m_nNivel;
                RespuestasAB(p, a, b);
            }
            // Drops the templates that merging left empty at the end, which would otherwise be
            // sorted in as type 0.
            SetSize(usadas);
        } else if (formato <= 3) {
            for (uint32_t r = 0; r < n; ++r) {
                CPlantillaAviso& p = (*this)[static_cast<int>(r)];
                f.ReadOrThrow(p.m_nTipo);
                LeerBytesFiltro(f, p);
                uint32_t a = 0, b = 0;
                if (formato == 2) {
                    f.ReadOrThrow(a);
                    f.ReadOrThrow(b);
                }
                uint8_t v = 0;
                f.ReadOrThrow(v);
                for (int i = 0; i < v; ++i)
                    AnadirVariante(p, LeerTextoPlantilla(f));
                if (formato == 2) {
                    RespuestasAB(p, a, b);
                } else {
                    uint8_t k = 0;
                    f.ReadOrThrow(k);
                    for (int i = 0; i < k; ++i) {
                        uint32_t respuesta = 0;
                        f.ReadOrThrow(respuesta);
                        p.m_aRespuestas.Anadir(respuesta);
                    }
                }
            }
        }
        // Any other format word: the N empty templates stay.
    } catch (int) {
        // This also frees the texts of the records read before the failure, so the caller is not
        // left with half a table.
        Vaciar();
        return false;
    }
    if (f.HasError() || f.GetPosition() > f.GetSize()) {
        Vaciar();
        return false;
    }
    Ordenar();
    return true;
}

void CPlantillasAvisos::Ordenar()
{
    // Insertion sort that finds each place by binary search (stable).
    for (int i = 1; i < m_nNum; ++i) {
        const uint32_t tipo = m_pDatos[i].m_nTipo;
        // Finds the first earlier template with a greater type, so equal types keep their file
        // order. With 3, 7, 9 sorted and 5 next, bajo is 1: 9 and 7 move up one place and 5 lands
        // after 3.
        const int bajo = PrimeroQueCumple(i, [&](int k) { return m_pDatos[k].m_nTipo > tipo; });
        if (bajo == i)
            continue;
        CPlantillaAviso movida = std::move(m_pDatos[i]);
        for (int k = i; k > bajo; --k)
            m_pDatos[k] = std::move(m_pDatos[k - 1]);
        m_pDatos[bajo] = std::move(movida);
    }
}

const CPlantillaAviso* CPlantillasAvisos::Buscar(uint32_t tipo) const
{
    return CListaOrdenada<CPlantillaAviso, &CPlantillaAviso::m_nTipo>(m_pDatos, m_nNum).Buscar(tipo);
}

char* CPlantillasAvisos::GetTexto(char* salida, int capacidad, const CNXAviso& aviso) const
{
    if (const CPlantillaAviso* p = Buscar(aviso.m_nTipo))
        return p->ComponerTexto(salida, capacidad, aviso);
    if (capacidad > 0)
        salida[0] = '\0';
    return salida;
}

uint8_t CPlantillasAvisos::GetPrioridad(uint32_t tipo) const
{
    const CPlantillaAviso* p = Buscar(tipo);
    return p ? p->m_nPrioridad : 0;
}

uint8_t CPlantillasAvisos::GetCola(uint32_t tipo) const
{
    const CPlantillaAviso* p = Buscar(tipo);
    return p ? p->m_nCola : 0;
}

int CPlantillasAvisos::GetNumVariantes(uint32_t tipo) const
{
    const CPlantillaAviso* p = Buscar(tipo);
    return p ? p->m_aVariantes.GetNum() : 0;
}

char* CPlantillaAviso::ComponerTexto(char* salida, int capacidad, const CNXAviso& aviso) const
{
    if (m_aVariantes.IsEmpty()) {
        if (capacidad > 0)
            salida[0] = '\0';
        return salida;
    }
    const uint32_t v = aviso.m_nVariante;
    // The range is tested while the value is unsigned, so a huge number cannot turn into a
    // negative index. With 3 variants, 2 gives index 1, while 0 or 4 gives index 0.
    const int indice = (v >= 1 && v <= static_cast<uint32_t>(m_aVariantes.GetNum())) ? static_cast<int>(v) - 1 : 0;
    return ExpandirAviso(salida, capacidad, m_aVariantes[indice], aviso);
}

void EscribirPlantillasAvisos(CNXOutputStream& f, const CPlantillasAvisos& tabla)
{
    f.WriteOrThrow(uint32_t{3});
    f.WriteOrThrow(static_cast<uint32_t>(tabla.GetNum()));
    // Has room for the longest text a u16 length allows. Scrambling works on this copy because the
    // table's own texts must stay readable.
    char buffer[65536];
    CEscrituraCampos paso(f);
    for (const CPlantillaAviso& p : tabla) {
        f.WriteOrThrow(p.m_nTipo);
        CamposFiltro(paso, p);
        // The count is stored in one byte: uncapped, 256 variants would be written as 0 and a
        // reader would lose its place. Those past 255 are not saved.
        const int v = p.m_aVariantes.GetNum() > 255 ? 255 : p.m_aVariantes.GetNum();
        f.WriteOrThrow(static_cast<uint8_t>(v));
        for (int i = 0; i < v; ++i) {
            std::size_t largo = std::strlen(p.m_aVariantes[i]);
            if (largo > 65535)
                largo = 65535;
            std::memcpy(buffer, p.m_aVariantes[i], largo);
            AplicarClaveTextos(buffer, static_cast<int>(largo));
            f.WriteOrThrow(static_cast<uint16_t>(largo));
            f.WriteOrThrow(buffer, static_cast<int>(largo));
        }
        const int k = p.m_aRespuestas.GetNum() > 255 ? 255 : p.m_aRespuestas.GetNum();
        f.WriteOrThrow(static_cast<uint8_t>(k));
        for (int i = 0; i < k; ++i)
            f.WriteOrThrow(p.m_aRespuestas[i]);
    }
}

namespace {

// Collects a notice's text and the places where the names and their articles begin, and writes it
// into the bounded output once the articles are joined to them as the language joins them.
class CSalidaAviso {
public:
    CSalidaAviso(char* salida, int capacidad) : m_pSalida(salida), m_nCapacidad(capacidad) {}
    void Poner(const char* texto)
    {
        for (; texto && *texto; ++texto)
            Poner(*texto);
    }
    void Poner(char c)
    {
        // Joining can shorten the text, as when "de el" becomes "del", so up to 16 characters past
        // the capacity are kept to fill the output afterwards. A capacity of 100 stops the text at
        // 116.
        if (m_sTexto.size() < static_cast<size_t>(m_nCapacidad > 0 ? m_nCapacidad : 0) + 16)
            m_sTexto += c;
    }
    // A name (or, with `articulo`, the article the notice puts before it) begins here.
    void Junta(bool articulo) { m_aJuntas.push_back({m_sTexto.size(), articulo}); }
    char* Terminar()
    {
        if (m_nCapacidad <= 0)
            return m_pSalida;
        // Joins first and cuts after, because the places noted count from the start of the uncut
        // text.
        UnirArticulosAlNombre(m_sTexto, m_aJuntas, textos::principal::g_nIdioma);
        const size_t largo = std::min(m_sTexto.size(), static_cast<size_t>(m_nCapacidad - 1));
        std::memcpy(m_pSalida, m_sTexto.data(), largo);
        m_pSalida[largo] = '\0';
        return m_pSalida;
    }

private:
    char* m_pSalida;
    int m_nCapacidad;
    std::string m_sTexto;
    std::vector<CJuntaTexto> m_aJuntas;
};

bool EsMarcador(const char* p)
{
    // The tests run left to right and stop at the first mismatch, so a "{" near the end of the
    // text never leads to a read past the terminator.
    return p[0] == '{' && p[1] >= 'A' && p[1] <= 'Z' && ((p[2] >= 'A' && p[2] <= 'Z') || (p[2] >= '0' && p[2] <= '9')) &&
           p[3] == '}';
}

}  // namespace

char* ExpandirAviso(char* salida, int capacidad, const char* plantilla, const CNXAviso& aviso)
{
    CSalidaAviso out(salida, capacidad);
    if (!plantilla)
        return out.Terminar();
    const CEquipo* equipo = nullptr;
    if (aviso.m_nEquipo && CContextoJuego::m_pListaEquipos)
        equipo = CContextoJuego::m_pListaEquipos->GetEquipo(aviso.m_nEquipo);
    const CJugador* jugador = nullptr;
    if (aviso.m_nJugador && CContextoJuego::m_pListaJugadores)
        jugador = CContextoJuego::m_pListaJugadores->GetJugador(aviso.m_nJugador);
    for (const char* p = plantilla; *p;) {
        if (*p != '{' || !EsMarcador(p)) {
            out.Poner(*p++);
            continue;
        }
        const bool inicio = p == plantilla;
        const char a = p[1], b = p[2];
        bool conocido = true;
        if (a == 'D' && b == '1') {
            char numero[16];
            std::snprintf(numero, sizeof numero, "%u", aviso.m_nValor);
            out.Poner(numero);
        } else if (a == 'F' && b == '1') {
            CStrBase numero;
            char cifras[kTamTexto];
            std::snprintf(cifras, sizeof cifras, "%s", static_cast<const char*>(numero.FormatNumber(aviso.m_nValor)));
            out.Poner(SeparadoresIdioma(cifras));
        } else if (a == 'S' && b == '2') {
            char cifra[kTamTexto];
            out.Poner(TextoAvisoMostrado(cifra, aviso.m_pszTexto1));
        } else if (a == 'S' && b == '3') {
            char cifra[kTamTexto];
            out.Poner(TextoAvisoMostrado(cifra, aviso.m_pszTexto2));
        } else if ((a == 'D' || a == 'L') && b == 'E') {
            if (equipo) {
                // Two places are noted, the article's and the name's, so that Terminar knows where
                // both begin when it joins the words.
                out.Junta(true);
                out.Poner(ArticuloEquipo(equipo->m_nId, inicio, a == 'D'));
                out.Junta(false);
                out.Poner(equipo->GetNombre());
            }
        } else if (a == 'N' && b == 'E') {
            if (equipo) {
                out.Junta(false);
                out.Poner(equipo->GetNombre());
            }
        } else if (a == 'N' && b == 'J') {
            if (jugador) {
                out.Junta(false);
                out.Poner(jugador->GetNombre());
            }
        } else {
            conocido = false;
        }
        if (conocido) {
            // Skips the four characters even when nothing was put, which is how a placeholder
            // without its team or player disappears.
            p += 4;
        } else {
            out.Poner(*p++);  // an unknown brace sequence stays as it is
        }
    }
    return out.Terminar();
}
