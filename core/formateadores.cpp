// Per-language number-and-unit formatters, their language choice and their installation.
#include "core/formateadores.h"

#include <cstdio>

#include "core/dinero.h"
#include "core/formato.h"
#include "core/textodinero.h"
#include "platform/lienzo/cadena.h"
#include "platform/win/teclado.h"

// The caption of the renewal line belongs to the player card's texts; until
// those are part of the text tables the Spanish caption stands in.
#if __has_include("texts/tx_klbwinfichaj_datosp.h")
#include "texts/tx_klbwinfichaj_datosp.h"
#define KLB_TEXTO_RENOVACION tx_klbwinfichaj_datosp::TEXTO_PARTIDOSPARARENOVACION
#else
#define KLB_TEXTO_RENOVACION "Partidos para renovación"
#endif

namespace {

// The words of one set of formatters. A prefix and a suffix surround the
// number or text; a set that puts its word first has an empty suffix.
struct Palabras {
    const char* pluralVarios;   // SufijoPlural for n > 1
    const char* pluralUno;      // SufijoPlural otherwise
    const char* edadAntes;      // FormatoNombreEdad: text + this + n + edadDespues
    const char* edadDespues;
    const char* primas;         // FormatoPrimasPorGol caption
    const char* grupo;          // FormatoGrupo: this + n
    const char* anos;           // FormatoAnos: T + this
    const char* lesionado;      // FormatoLesionado: this + n + one of the two below
    const char* semanaUna;      // for n = 1
    const char* semanaVarias;   // for any other n
    const char* plazas;         // FormatoPlazas: N + this
    const char* sentados;       // FormatoSentadosDePie: N(a) + this + N(b) + dePie
    const char* dePie;
    const char* asientos;       // FormatoAsientos: N + this
    const char* semanas;        // FormatoSemanas: T + this
    const char* disponiblesAntes;  // FormatoDisponibles: this + text + disponiblesDespues
    const char* disponiblesDespues;
    const char* actualAntes;       // FormatoActual: this + text + actualDespues
    const char* actualDespues;
};

// One set per language: every set writes its own language's words and order.
enum Juego { kEspanol, kArgentino, kIngles, kItaliano, kFrances, kCatalan, kAleman, kNumJuegos };

constexpr Palabras kJuegos[kNumJuegos] = {
    // kEspanol
    {"s", "", " (", " años)", "Primas por gol", "GRUPO ", " años", "LESIONADO: ", " semana", " semanas", " plazas",
     " sentados, ", " de pie", " asientos", " semanas", "", " DISPONIBLES", "", " ACTUAL"},
    // kArgentino
    {"s", "", " (", " años)", "Primas por gol", "GRUPO ", " años", "LESIONADO: ", " semana", " semanas",
     " capacidad", " sentados, ", " de pie", " asientos", " semanas", "", " DISPONIBLES", "", " ACTUAL"},
    // kIngles
    {"s", "", " (age ", ")", "Scoring bonus", "GROUP ", "", "INJURED: ", " week", " weeks", " spaces", " seats, ",
     " standing", " seats", " weeks", "", " AVAILABLE", "CURRENT ", ""},
    // kItaliano
    {"i", "o", " (", " anni)", "Premio per reti", "GRUPPO ", " anni", "INFORTUNATO: ", " sett.", " sett.", " posti",
     " seduti, ", " in piedi", " spettatori", " settimane", "", " DISPONIBILI", "", " ATTUALE"},
    // kFrances
    {"s", "", " (", " ans)", "Prime de but", "GROUPE ", " ans", "BLESSÉ : ", " semaine", " semaines", " places",
     " assis, ", " debout", " sièges", " semaines", "", " DISPONIBLES", "", " ACTUEL"},
    // kCatalan
    {"s", "", " (", " anys)", "Primes per gol", "GRUP ", " anys", "LESIONAT: ", " setmana", " setmanes", " places",
     " asseguts, ", " dempeus", " seients", " setmanes", "", " DISPONIBLES", "", " ACTUAL"},
    // kAleman
    {"e", "", " (", " Jahre)", "Torprämie", "GRUPPE ", "", "VERLETZT: ", " Woche", " Wochen", " Plätze", " Sitze, ",
     " Stehplätze", " Sitze", " Wochen", "VERFÜGBARE ", "", "DERZEITIGER ", ""},
};

// The set that a language code installs.
Juego JuegoDeIdioma(int idioma)
{
    switch (idioma) {
    case 2: return kArgentino;
    case 3: return kIngles;
    case 5: return kFrances;
    case 4: return kItaliano;
    case 6: return kCatalan;
    case 7: return kAleman;
    default: return kEspanol;
    }
}

int g_nIdioma = kIdiomaPorDefecto;  // this module's language code

char* Poner(char* buffer, const char* a, const char* b = "", const char* c = "", const char* d = "")
{
    // A text longer than the buffer is cut: that is the buffer's bound, not an error.
    if (std::snprintf(buffer, kTamTexto, "%s%s%s%s", a, b, c, d) < 0)
        buffer[0] = '\0';
    return buffer;
}

// The formatters of set J; one function per set and formatter, so that a
// pointer names its language.
template <Juego J>
struct Formateadores {
    static constexpr const Palabras& p = kJuegos[J];

    static char* Plural(char* buffer, int32_t n) { return Poner(buffer, n > 1 ? p.pluralVarios : p.pluralUno); }

    static char* NombreEdad(char* buffer, const char* texto, int32_t n)
    {
        std::snprintf(buffer, kTamTexto, "%s%s%ld%s", texto ? texto : "", p.edadAntes, static_cast<long>(n), p.edadDespues);
        return buffer;
    }

    static char* PrimasPorGol(char* buffer, double pesetas)
    {
        if (pesetas == 0)
            return Poner(buffer, p.primas);
        char importe[kTamTexto];
        return Poner(buffer, p.primas, " (", TextoDinero(importe, pesetas), ")");
    }

    static char* PartidosRenovacion(char* buffer, int32_t n)
    {
        const char* titulo = KLB_TEXTO_RENOVACION;
        if (n == 0)
            return Poner(buffer, titulo);
        std::snprintf(buffer, kTamTexto, "%s (%ld)", titulo, static_cast<long>(n));
        return buffer;
    }

    static char* Grupo(char* buffer, int32_t n)
    {
        std::snprintf(buffer, kTamTexto, "%s%ld", p.grupo, static_cast<long>(n));
        return buffer;
    }

    static char* Anos(char* buffer, int32_t n)
    {
        char t[kTamTexto];
        return Poner(buffer, NumeroATexto(t, static_cast<uint32_t>(n)), p.anos);
    }

    static char* Lesionado(char* buffer, int32_t n)
    {
        std::snprintf(buffer, kTamTexto, "%s%ld%s", p.lesionado, static_cast<long>(n), n == 1 ? p.semanaUna : p.semanaVarias);
        return buffer;
    }

    // Places and seats with the language's thousands separator, as its money has ("45,000 seats").
    static char* Plazas(char* buffer, int32_t n)
    {
        CStrBase s;
        return SeparadoresIdioma(Poner(buffer, s.FormatNumber(n), p.plazas));
    }

    static char* SentadosDePie(char* buffer, int32_t a, int32_t b)
    {
        CStrBase sa, sb;
        return SeparadoresIdioma(Poner(buffer, sa.FormatNumber(a), p.sentados, sb.FormatNumber(b), p.dePie));
    }

    static char* Asientos(char* buffer, int32_t n)
    {
        CStrBase s;
        return SeparadoresIdioma(Poner(buffer, s.FormatNumber(n), p.asientos));
    }

    static char* Semanas(char* buffer, int32_t n)
    {
        char t[kTamTexto];
        return Poner(buffer, NumeroATexto(t, static_cast<uint32_t>(n)), p.semanas);
    }

    static char* Disponibles(char* buffer, const char* texto)
    {
        return Poner(buffer, p.disponiblesAntes, texto ? texto : "", p.disponiblesDespues);
    }

    static char* Actual(char* buffer, const char* texto)
    {
        return Poner(buffer, p.actualAntes, texto ? texto : "", p.actualDespues);
    }

    static void Instalar()
    {
        SufijoPlural = &Plural;
        FormatoNombreEdad = &NombreEdad;
        FormatoPrimasPorGol = &PrimasPorGol;
        FormatoPartidosRenovacion = &PartidosRenovacion;
        FormatoGrupo = &Grupo;
        FormatoAnos = &Anos;
        FormatoLesionado = &Lesionado;
        FormatoPlazas = &Plazas;
        FormatoSentadosDePie = &SentadosDePie;
        FormatoAsientos = &Asientos;
        FormatoSemanas = &Semanas;
        FormatoDisponibles = &Disponibles;
        FormatoActual = &Actual;
    }
};

using Espanol = Formateadores<kEspanol>;

}  // namespace

// The Spanish set until the start-up choice runs, so that no pointer is ever null.
FormateadorNumero SufijoPlural = &Espanol::Plural;
FormateadorTextoNumero FormatoNombreEdad = &Espanol::NombreEdad;
FormateadorImporte FormatoPrimasPorGol = &Espanol::PrimasPorGol;
FormateadorNumero FormatoPartidosRenovacion = &Espanol::PartidosRenovacion;
FormateadorNumero FormatoGrupo = &Espanol::Grupo;
FormateadorNumero FormatoAnos = &Espanol::Anos;
FormateadorNumero FormatoLesionado = &Espanol::Lesionado;
FormateadorNumero FormatoPlazas = &Espanol::Plazas;
FormateadorDosNumeros FormatoSentadosDePie = &Espanol::SentadosDePie;
FormateadorNumero FormatoAsientos = &Espanol::Asientos;
FormateadorNumero FormatoSemanas = &Espanol::Semanas;
FormateadorTexto FormatoDisponibles = &Espanol::Disponibles;
FormateadorTexto FormatoActual = &Espanol::Actual;

int ElegirIdioma()
{
    g_nIdioma = kIdiomaPorDefecto;
    for (int digito = 0; digito <= 7; ++digito)
        if (GetAsyncKeyState('0' + digito) & 0x8000) {
            g_nIdioma = digito;
            break;
        }
    return g_nIdioma;
}

void InstalarFormateadores()
{
    switch (JuegoDeIdioma(g_nIdioma)) {
    case kEspanol: Formateadores<kEspanol>::Instalar(); break;
    case kArgentino: Formateadores<kArgentino>::Instalar(); break;
    case kIngles: Formateadores<kIngles>::Instalar(); break;
    case kItaliano: Formateadores<kItaliano>::Instalar(); break;
    case kFrances: Formateadores<kFrances>::Instalar(); break;
    case kCatalan: Formateadores<kCatalan>::Instalar(); break;
    case kAleman: Formateadores<kAleman>::Instalar(); break;
    case kNumJuegos: break;
    }
}

int GetIdiomaFormateadores()
{
    return g_nIdioma;
}

namespace {
// The start-up choice: after the main text table (priority 101) and before the
// edition table (103) and every other static object.
struct CArranqueFormateadores {
    CArranqueFormateadores()
    {
        ElegirIdioma();
        InstalarFormateadores();
    }
};
__attribute__((init_priority(102))) const CArranqueFormateadores s_arranqueFormateadores;
}  // namespace
