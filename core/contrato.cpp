// CContrato, COfertaJugador, COfertaClub, CContratoFirmado: the price of a new
// contract (yearly wage, release clause, the highest clause a player
// accepts), the fresh contract of a player, offer terms built from it,
// compared and valued, the agreed contract built from them, and their
// one-line description. The streams are in contratoflujo.cpp.
#include "core/contrato.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/cesion.h"
#include "core/dinero.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/ofertaclub.h"
#include "core/ofertajugador.h"
#include "core/textodinero.h"
#include "platform/win/cadenas.h"
#include "texts/tx_contrato.h"

namespace {

// Prices contracts from club level, rating and age, and moves their terms between contracts,
// player offers and signed contracts. A fresh contract takes its clause and wage from the
// formulas; an offer copies it through TerminosComunes, can be weighed by Valorar against the
// contract in force, and is copied back when signed. Describir writes the readable line for all of
// them, and ContratoAviso puts the raw figures before it so that TextoContratoGuardado can build
// the line again. Amounts are floats, mostly whole millions, and text buffers must hold kTamTexto
// bytes.
constexpr float kMillon = 1000000.0f;
constexpr uint32_t kPrimeraBolsa = 9900;
constexpr uint8_t kBitsClausula = CContrato::kBitsClausulas;
constexpr uint8_t kLibreDescenso = CContrato::kLibreDescenso;
constexpr uint8_t kCasaCoche = CContrato::kCasaCoche;
constexpr uint8_t kBitSegundaLista = 0x40;  // offer clause bit 6: he joins the second list
constexpr uint8_t kBit7 = 0x80;
constexpr int kCodigoDelantero = 9;
constexpr int kNivelTope = 10;  // level + 1 is held at 10 by the formulas

// The terms a contract and an offer both hold, as pairs of the contract's field and the offer's, for
// the copy either way (the contract's first and second cup bonuses are the offer's cup and European).
template <class Contrato, class Oferta, class Par>
void TerminosComunes(Contrato& c, Oferta& o, Par par)
{
    // The contract's field is always the first of the pair; the callers choose the direction by
    // which of the two they assign. Years left and clause bits are absent because each direction
    // treats them differently.
    par(c.m_nEquipo, o.m_nEquipo);
    par(c.m_fClausula, o.m_fClausula);
    par(c.m_fSueldo, o.m_fSueldo);
    par(c.m_fPrimaGol, o.m_fPrimaGol);
    par(c.m_fPrimaCopa1, o.m_fPrimaCopa);
    par(c.m_fPrimaCopa2, o.m_fPrimaEuropa);
    par(c.m_fPrimaTitulo, o.m_fPrimaTitulo);
    par(c.m_fPrimaObjetivo, o.m_fPrimaObjetivo);
    par(c.m_nAnos, o.m_nAnos);
    par(c.m_nPartidosRenovacion, o.m_nPartidosRenovacion);
}

int Acotar(int v, int minimo, int maximo)
{
    return v < minimo ? minimo : (v > maximo ? maximo : v);
}

// The reference rating of a level: 87 for level 0 down to 50 for level 9
// and beyond (a = level + 1 held within 1..10).
int MediaReferencia(int a)
{
    // Each quotient is cut to a whole number by itself, so the two divisions cannot be merged: a =
    // 6 gives 38 + 27 = 65, while a single division would give 66.
    return (870 - 87 * a) / 9 - (50 - 50 * a) / 9;
}

int NivelMas1(int nivel)
{
    return Acotar(nivel + 1, 1, kNivelTope);
}

// A ratio whose divisor may be 0 (a contract or an asked wage of nothing):
// such a factor counts as neutral instead of dividing by zero.
double Cociente(double a, double b)
{
    // A negative divisor counts as neutral too.
    return b > 0.0 ? a / b : 1.0;
}


char* Describir(char* buffer, int anos, float sueldo, bool conClausula, float clausula)
{
    char dinero[kTamTexto];
    std::snprintf(buffer, kTamTexto, "%d", anos);
    auto anadir = [buffer](const char* texto) {
        // The used length is measured anew for each piece, and lstrcpynA counts the terminator in
        // the room left, so a long line is cut but stays terminated.
        const int usado = lstrlenA(buffer);
        lstrcpynA(buffer + usado, texto, kTamTexto - usado);
    };
    anadir(anos == 1 ? tx_contrato::TX_YEAR : tx_contrato::TX_YEARS);
    anadir(tx_contrato::TX_CLAUSURA_ANUAL);
    anadir(TextoDineroFrase(dinero, sueldo));
    if (conClausula) {
        anadir(tx_contrato::TX_CLAUSURA_RESCISION);
        // The amount buffer can be used again because the wage has already been copied into the
        // line.
        anadir(TextoDineroFrase(dinero, clausula));
    }
    return buffer;
}

// The wage's level factor (1 - 0.1 k)^4.5 of each level k 0..9 and its rating term
// (atan(12 x - 9) 0.34482756 + 0.5) 200 of each rating 0..255 (x the rating's excess over 50 in
// fiftieths), worked out once: the weekly offer pass asks for wages thousands of times a week.
struct CTablasSalario {
    double nivel[10];
    double media[256];
    CTablasSalario()
    {
        for (int k = 0; k < 10; ++k)
            nivel[k] = std::pow(1.0 - 0.1 * k, 4.5);
        for (int m = 0; m < 256; ++m) {
            const double x = m > 50 ? (m - 50) * 0.02 : 0.0;
            media[m] = (std::atan(12.0 * x - 9.0) * 0.34482756 + 0.5) * 200.0;
        }
    }
};

const CTablasSalario& TablasSalario()
{
    // Built on the first call and shared by all threads afterwards; the language makes that first
    // construction thread-safe.
    static const CTablasSalario tablas;
    return tablas;
}

}  // namespace

bool PaisConClausula(int pais)
{
    // Decides whether CrearConSorteo marks the clause as fixed, and with it whether the contract's
    // description mentions the clause.
    return pais == 12 || pais == 22;
}

// The wage is the level factor times a rating term plus an age term. The age term y (1 - y) is
// zero up to 15 and from 33 on, and highest at 28. Level 0, rating 80, age 24: x = 0.6, y = 0.25,
// so 26.6 + 76.5 + 1 is cut to 104, giving 104 million. The result is never below 2 million.
float CalcularSalarioAnual(int nivel, int media, int edad)
{
    const int k = Acotar(nivel, 0, 9);
    const CTablasSalario& tablas = TablasSalario();
    const double t = tablas.nivel[k];
    const double x = media > 50 ? (media - 50) * 0.02 : 0.0;
    double y;
    if (edad > 33)
        y = 1.0;
    else if (edad <= 15)
        y = 0.0;
    else
        y = ((edad - 15) / 18.0) * ((edad - 15) / 18.0);
    // A rating outside the table is worked out by the same expression, so the index stays within
    // 0..255.
    const double p = media >= 0 && media < 256 ? tablas.media[media]
                                               : (std::atan(12.0 * x - 9.0) * 0.34482756 + 0.5) * 200.0;
    const int n = static_cast<int>(t * (p + 680.0 * x * y * (1.0 - y)) + 1.0);
    return n > 2 ? static_cast<float>(n) * kMillon : 2.0f * kMillon;
}

float CalcularClausulaRescision(int nivel, int media, int edad)
{
    const int a = NivelMas1(nivel);
    const int r = media > 50 ? media : 50;
    const double x = (r - 50) * 0.02;
    // Holding the age within 15..33 keeps the first factor at 3 or more and 35 - t at 2 or more,
    // so neither changes sign.
    const int t = Acotar(edad, 15, 33);
    const int referencia = MediaReferencia(a);
    const double mA = (referencia - 50) * 0.02 * (t - 15) * 0.85 + 3.0;
    const double mB = 75.0 * x * x * (35 - t) + 1.0;
    // Level 0, rating 80, age 24: 8.661 x 298 = 2580.98, cut to 2580 million.
    const int d = static_cast<int>(mA * mB);
    return d > 1 ? static_cast<float>(d) * kMillon : kMillon;
}

float CalcularClausulaMaxima(int nivel, int media, int edad)
{
    const int a = NivelMas1(nivel);
    const int r = media > 50 ? media : 50;
    const int t = Acotar(edad, 15, 33);
    const int referencia = MediaReferencia(a);
    const float g = static_cast<float>(referencia) / (0.95f * static_cast<float>(r));
    const float v = 2.0f * g * g * g * CalcularClausulaRescision(nivel, referencia, t);
    return v < kMillon ? kMillon : v;
}

// The draw decides only the length in years; all other terms follow from the arguments.
void CContrato::Crear(uint32_t equipo, int nivel, int pais, int media, int edad, int codigo)
{
    CrearConSorteo(static_cast<int>(Azar(100)), equipo, nivel, pais, media, edad, codigo);
}

void CContrato::CrearConSorteo(int h, uint32_t equipo, int nivel, int pais, int media, int edad, int codigo)
{
    // The top three bits are saved before Limpiar and written back as the whole flag byte, so they
    // outlive the new contract while the other bits start at zero.
    const uint8_t conservar = static_cast<uint8_t>(m_nFlags & 0xE0);
    Limpiar();
    m_nFlags = conservar;
    m_nEquipo = static_cast<uint16_t>(equipo);
    if (PaisConClausula(pais))
        m_nFlags |= kClausulaFijada;
    else
        m_nFlags = static_cast<uint8_t>(m_nFlags & ~kClausulaFijada);
    int anos;
    // The comparisons add one year each: at 24, a draw of 70 gives 1 year, 20 gives 3 and 10 gives
    // 4. Up to 22 he gets at least 3.
    if (edad <= 22)
        anos = h < 60 ? 4 : 3;
    else if (edad <= 25)
        anos = 1 + (h < 60) + (h < 30) + (h < 15);
    else if (edad <= 30)
        anos = 1 + (h < 60) + (h < 30);
    else
        anos = 1 + (h < 60);
    m_nAnos = static_cast<uint8_t>(anos);
    m_nAnosRestantes = m_nAnos;
    if (media >= 85) {
        m_nFlags |= kLibreDescenso | kCasaCoche;
        if (codigo == kCodigoDelantero)
            m_fPrimaGol = 2.0f * kMillon;
    } else if (media >= 80) {
        m_nFlags |= kLibreDescenso;
        if (codigo == kCodigoDelantero)
            m_fPrimaGol = kMillon;
    } else if (media >= 75) {
        m_nFlags |= kLibreDescenso;
        m_nPartidosRenovacion = 20;
    } else if (media >= 70) {
        m_nPartidosRenovacion = 20;
    }
    // Renewal by matches remains only on one-year contracts, so this must follow the choice by
    // rating. Rating 77 at age 32 keeps the 20 matches with a draw of 70 (1 year) and loses them
    // with 30 (2 years).
    if (m_nAnos > 1)
        m_nPartidosRenovacion = 0;
    // For team ids from kPrimeraBolsa on, the level passed in is ignored and derived from the
    // rating.
    const int nivelFormulas = equipo >= kPrimeraBolsa ? NivelPorMedia(media) : nivel;
    m_fClausula = CalcularClausulaRescision(nivelFormulas, media, edad);
    m_fSueldo = CalcularSalarioAnual(nivelFormulas, media, edad);
}

// Nothing is cleared first: the contract's own kBitsConservados survive, the clause bits come from
// the offer, and the years left restart at the full length.
void CContrato::DesdeOferta(const COfertaJugador& o)
{
    TerminosComunes(*this, o, [](auto& delContrato, const auto& deLaOferta) { delContrato = deLaOferta; });
    m_nAnosRestantes = o.m_nAnos;
    m_nContadorRenovacion = 0;
    m_nGolesTemporada = 0;
    m_nFlags = static_cast<uint8_t>((m_nFlags & kBitsConservados) | (o.m_nClausulas & kBitsClausula));
}

// Values an offer as a multiplier, higher being better for the player. The wage and the bonuses
// that count make up e, which is then compared with both the present and the asked wage.
float CContrato::Valorar(int nivelActual, float sueldoPedido, int nivelOferta, const COfertaJugador& o) const
{
    const int q = nivelOferta;
    const double a1 = NivelMas1(nivelActual);
    const double f = NivelMas1(q);
    double e = o.m_fSueldo;
    // The bonuses count by what the offering club can win.
    auto sumar = [&e](float importe, double factor) {
        // A bonus under one million adds nothing.
        if (importe >= kMillon)
            e += importe * factor;
    };
    sumar(o.m_fPrimaGol, 15.0);
    if (q == 0)
        sumar(o.m_fPrimaCopa, 0.4);
    else if (q >= 3)
        sumar(o.m_fPrimaCopa, 0.2);
    if (q >= 1)
        sumar(o.m_fPrimaTitulo, 0.2);
    if (q == 1 || q == 4 || q == 7 || q == 10)
        sumar(o.m_fPrimaEuropa, 0.2);
    sumar(o.m_fPrimaObjetivo, 0.4);
    // Worth 75 million at a level 0 club, falling to 30 million from level 9 on.
    if (o.m_nClausulas & kCasaCoche)
        e += (80.0 - 5.0 * f) * kMillon;
    // Both ratios use e, so doubling it quadruples the value. With e = 120, a present wage of 100,
    // 120 asked and a move from level 3 to level 1: 1.2 x 4/2 x 1 = 2.4.
    double v = Cociente(e, m_fSueldo) * (a1 / f) * Cociente(e, sueldoPedido);
    const int n = o.m_nAnos;
    // n / 5 is a whole division: up to 4 years add 10% each, and from 5 to 9 the count becomes 9 -
    // n, so 4 and 5 years both add 40% and 6 add 30%.
    if (n > 0)
        v += v * (n - (2 * n - 9) * (n / 5)) * 0.1;
    const uint8_t c = o.m_nClausulas;
    // The adjustments multiply together: at level 3, lacking both this clause and kLibreSinEuropa
    // costs a player from level 1 or beyond a factor of 0.64. They test the unclamped level,
    // unlike f.
    if ((q == 3 || q == 6 || q == 9 || q == 12) && !(c & kLibreDescenso))
        v *= 0.8;
    if ((q == 4 || q == 7 || q == 10 || q == 13) && (c & kLibreSinTitulo) && nivelActual > q)
        v *= 1.2;
    if ((q == 2 || q == 3) && !(c & kLibreSinEuropa) && nivelActual >= 1)
        v *= 0.8;
    if (q > 3 && (c & kLibreClubMayor))
        v *= 2.0;
    return static_cast<float>(v);
}

char* CContrato::Texto(char* buffer) const
{
    return Describir(buffer, m_nAnos, m_fSueldo, (m_nFlags & kClausulaFijada) != 0, m_fClausula);
}

void COfertaJugador::CrearContrato(uint32_t equipo, int nivel, int pais, int media, int edad, int codigo)
{
    CContrato contrato;
    contrato.Crear(equipo, nivel, pais, media, edad, codigo);
    CopiarContrato(contrato);
    // CopiarContrato resets only m_nEstado, so the second state is cleared here.
    m_nEstado2 = 0;
}

void COfertaJugador::CopiarContrato(const CContrato& c)
{
    TerminosComunes(c, *this, [](const auto& delContrato, auto& deLaOferta) { deLaOferta = delContrato; });
    // Bit 7 belongs to the offer and survives the copy.
    m_nClausulas = static_cast<uint8_t>((m_nClausulas & kBit7) | (c.m_nFlags & kBitsClausula));
    m_nEstado = kEstadoInicial;
}

// Amounts are compared exactly. Offers that differ only in club, or in cup, European, title or
// objective bonus, count as the same.
bool COfertaJugador::Distinta(const COfertaJugador& o) const
{
    return m_fClausula != o.m_fClausula || m_fSueldo != o.m_fSueldo || m_fPrimaGol != o.m_fPrimaGol ||
           m_nAnos != o.m_nAnos || m_nPartidosRenovacion != o.m_nPartidosRenovacion ||
           ((m_nClausulas ^ o.m_nClausulas) & 0x03) != 0 || ((m_nEstado ^ o.m_nEstado) & kNueva) != 0;
}

char* COfertaJugador::TextoContrato(char* buffer) const
{
    return Describir(buffer, m_nAnos, m_fSueldo, (m_nClausulas & CContrato::kClausulaFijada) != 0, m_fClausula);
}

char* COfertaJugador::TextoContratoAviso(char* buffer) const
{
    return ContratoAviso(buffer, m_nAnos, m_fSueldo, (m_nClausulas & CContrato::kClausulaFijada) != 0, m_fClausula);
}

char* CContrato::TextoAviso(char* buffer) const
{
    return ContratoAviso(buffer, m_nAnos, m_fSueldo, (m_nFlags & kClausulaFijada) != 0, m_fClausula);
}

char* ContratoAviso(char* buffer, int anos, float sueldo, bool conClausula, float clausula)
{
    char ahora[kTamTexto];
    Describir(ahora, anos, sueldo, conClausula, clausula);
    // Three years at 104 million without a clause give the mark, "C3;104000000;-", the separator
    // and then the readable line. The figures go first so that a cut falls on the end of the text.
    std::string forma{kMarcaCifraAviso, 'C'};
    forma += std::to_string(anos) + ";" + std::to_string(std::llround(static_cast<double>(sueldo))) + ";";
    forma += conClausula ? std::to_string(std::llround(static_cast<double>(clausula))) : std::string("-");
    forma += kSeparadorAviso;
    forma += ahora;
    lstrcpynA(buffer, forma.c_str(), kTamTexto);
    return buffer;
}

// Reads the figures ContratoAviso wrote, from after the 'C' up to the separator. The buffer is
// written only once all the fields have passed.
const char* TextoContratoGuardado(char* buffer, const char* referencia)
{
    if (!referencia)
        return nullptr;
    // Three fields, each whole and in range: the years, the wage, the clause or "-".
    long long campos[3] = {};
    bool conClausula = true;
    const char* p = referencia;
    for (int i = 0; i < 3; ++i) {
        // Tested before strtoll, which finds no digits in "-" and would have the text refused.
        if (i == 2 && p[0] == '-' && p[1] == '\0') {
            conClausula = false;
            break;
        }
        char* fin = nullptr;
        // strtoll sets errno on overflow but never clears it, so an older error would refuse a
        // good number.
        errno = 0;
        campos[i] = std::strtoll(p, &fin, 10);
        if (errno != 0 || fin == p || campos[i] < 0 || campos[i] > 1000000000000LL)
            return nullptr;
        if (i < 2 && *fin != ';')
            return nullptr;
        if (i == 2 && *fin != '\0')
            return nullptr;
        p = fin + 1;
    }
    if (campos[0] > 255)
        return nullptr;
    return Describir(buffer, static_cast<int>(campos[0]), static_cast<float>(campos[1]), conClausula,
                     static_cast<float>(campos[2]));
}

void COfertaClub::Iniciar(uint32_t equipo, float importe, uint32_t jugador1, uint32_t jugador2)
{
    m_nEquipo = equipo;
    // Rounds down to whole millions: 2,700,000 becomes 2,000,000, while 600,000 stays as it is.
    if (importe > kMillon)
        importe = std::floor(importe / kMillon) * kMillon;
    m_fImporte = importe;
    m_nJugador1 = jugador1;
    m_nJugador2 = jugador2;
    m_nFlags = kActiva;
    m_nComprobaciones = 0;
}

namespace {

// The fee and the exchange players of a club's offer, or none without one.
void TomarOfertaClub(CContratoFirmado& c, const COfertaClub* ofertaClub)
{
    // All three fields are written even without an offer, so reusing the object leaves no earlier
    // fee or players.
    c.m_fTraspaso = ofertaClub ? ofertaClub->m_fImporte : 0.0f;
    c.m_nJugador1 = ofertaClub ? ofertaClub->m_nJugador1 : 0;
    c.m_nJugador2 = ofertaClub ? ofertaClub->m_nJugador2 : 0;
}

}  // namespace

void CContratoFirmado::IniciarDesdeOferta(const COfertaJugador* oferta, const COfertaClub* ofertaClub)
{
    if (oferta) {
        DesdeOferta(*oferta);
        m_bFlag1 = (oferta->m_nEstado & COfertaJugador::kNueva) ? 1 : 0;
        m_bFlag2 = (oferta->m_nClausulas & kBitSegundaLista) ? 1 : 0;
    } else {
        Limpiar();
        m_bFlag1 = 0;
        m_bFlag2 = 0;
    }
    TomarOfertaClub(*this, ofertaClub);
}

void CContratoFirmado::IniciarDesdeContrato(const CContrato* contrato, const COfertaClub* ofertaClub)
{
    // Assigning through the base reference replaces only the contract part; the flags and the
    // club's terms are set below.
    if (contrato)
        static_cast<CContrato&>(*this) = *contrato;
    else
        Limpiar();
    // Set even when there is no contract, whereas IniciarDesdeOferta sets it only for an offer
    // marked kNueva.
    m_bFlag1 = 1;
    m_bFlag2 = 0;
    TomarOfertaClub(*this, ofertaClub);
}
