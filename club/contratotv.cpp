// CContratoTV: offers, match income, description and stream.
#include "club/contratotv.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "competitions/competicion.h"
#include "core/componertexto.h"
#include "core/contexto.h"
#include "core/dinero.h"
#include "club/competicionesclub.h"
#include "core/formateadores.h"
#include "core/formato.h"
#include "core/textodinero.h"
#include "platform/lienzo/flujo.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_contratostv.h"

// Makes television offers, computes what a match earns under one, describes it and stores it, with
// helpers that tie a country to its national cup. Amounts are kept in whole millions and
// multiplied by 1,000,000 when paid or shown. GenerarOfertasTV fills a list through GenerarOferta
// and then lowers the rights fee as the season advances. IngresoPartido reads the shared game
// context and moves m_nCopaActual on after a paid cup match, so a second call for the same match
// would pay and raise again.
uint32_t CopaNacionalDePais(int pais)
{
    switch (pais) {
    case 2: return 3005;
    case 3: return 5004;
    case 12: return 3010;
    case 19: return 3008;
    case 22: return 3000;
    case 24: return 3004;
    case 27: return 3009;
    case 30: return 3001;
    case 36: return 3003;
    case 47: return 3007;
    default: return 0;
    }
}

// The buffer must hold kTamTexto bytes. It ends up empty when the country has no cup in the table
// or the competition list does not have that cup.
char* NombreCopaNacional(char* nombre, int pais)
{
    nombre[0] = '\0';
    if (const uint32_t copa = CopaNacionalDePais(pais))
        if (CCompeticion* competicion = CompeticionDeId(copa))
            competicion->GetNombre(nombre, kTamTexto);
    return nombre;
}

// The ids are compared one by one because a plain range test would also let in 3002 and 3006.
bool EsCopaNacionalPagada(uint32_t c)
{
    return c == 3000 || c == 3001 || c == 3003 || c == 3004 || c == 3005 || c == 3007 || c == 3008 ||
           c == 3009 || c == 3010;
}

// One draw k, 0 to 5, sets the extras and the cuts: even values open the European and league
// payments, 0 and 1 a rising cup payment, 2 and 3 a fixed one. A negative level counts as 0; above
// 6 all amounts and years stay 0 and just m_nSorteo is drawn.
void CContratoTV::GenerarOferta(int nivel, int /*pais*/, bool europa, bool promocion)
{
    *this = CContratoTV();
    if (nivel <= 6) {
        const uint32_t k = Azar(6);
        const bool impar = (k & 1) != 0;
        const uint32_t L = static_cast<uint32_t>(nivel < 0 ? 0 : nivel);
        if (L <= 1) {
            m_nPromocion = 0;
            m_nEuropa = (europa && !impar) ? 50 - 10 * L : 0;
            m_nLiga = !impar ? 30 - 10 * L : 0;
            m_nLimitePosicion = static_cast<uint8_t>(!impar ? 5 * L + 5 : 0);
            m_nTodos = L == 0 ? 1000 : 725;
        } else {
            m_nEuropa = (europa && !impar) ? 30 - 2 * L : 0;
            switch (L) {
            case 2:
                m_nTodos = 500;
                m_nLiga = !impar ? 10 : 0;
                m_nLimitePosicion = !impar ? kCualquierPosicion : 0;
                break;
            case 3:
                m_nTodos = 325;
                m_nPromocion = !impar ? 40 : 0;
                break;
            case 4:
                m_nTodos = 200;
                m_nPromocion = k == 0 ? 40 : 0;
                break;
            case 5: m_nTodos = 125; break;
            default: m_nTodos = 100; break;
            }
        }
        // The level is at most 6 here, so these unsigned subtractions stay positive: 40 - 30 = 10
        // is the lowest first payment.
        if (k <= 1) {
            m_nPrimerCopa = 40 - 5 * L;
            m_nIncrementoCopa = 10;
        } else if (k <= 3) {
            m_nPrimerCopa = 45 - 5 * L;
            m_nIncrementoCopa = 0;
        }
        m_nCopaActual = m_nPrimerCopa;
        m_nAnos = static_cast<uint8_t>(1 + Azar(5));
        // Each of the 5 - k passes removes a tenth, rounded down. Level 0 with k = 0: 1000, 900,
        // 810, 729, 657, 592.
        for (uint32_t i = 0; i < 5 - k; ++i)
            m_nTodos -= m_nTodos / 10;
        // Long contracts are discounted at levels 0, 1 and 4 and dearer at the rest. The 592 above
        // over five years is 592 * 80 / 100 = 473; over one year the factor is 100 at every level.
        const uint32_t factor = (L == 0 || L == 1 || L == 4) ? 105 - 5u * m_nAnos : 95 + 5u * m_nAnos;
        m_nTodos = m_nTodos * factor / 100;
    }
    m_nAnosRestantes = m_nAnos;
    m_nSorteo = static_cast<uint8_t>(Azar(6));
    if (!promocion)
        m_nPromocion = 0;
}

// Appends six offers up to level 3 and three from level 4 to 6, and returns that number. Another
// level returns 0 and leaves the list as it was; a negative one is refused here although
// GenerarOferta would accept it.
int GenerarOfertasTV(CLista<CContratoTV*>& ofertas, int nivel, int pais, bool europa, bool promocion, int jornada)
{
    if (nivel < 0 || nivel > 6)
        return 0;
    // The scale stays within 0..100 percent whatever matchday is given.
    const int escala = jornada < 1 ? 100 : (jornada > 51 ? 0 : 102 - 2 * jornada);
    // Starting at a random value and stepping modulo 6 gives the offers of one batch different
    // m_nSorteo values, replacing the independent draws of GenerarOferta, which could repeat.
    uint32_t canal = Azar(6);
    const int n = nivel <= 3 ? 6 : 3;
    for (int i = 0; i < n; ++i) {
        auto* oferta = NuevoObjeto<CContratoTV>();
        oferta->GenerarOferta(nivel, pais, europa, promocion);
        oferta->m_nSorteo = static_cast<uint8_t>(canal);
        canal = (canal + 1) % 6;
        // Just the rights fee shrinks: matchday 1 keeps 100%, matchday 26 gives 50% and 51 gives
        // 0. The payments per match stay whole.
        oferta->m_nTodos = oferta->m_nTodos * static_cast<uint32_t>(escala) / 100;
        AnadirPropio(ofertas, oferta);
    }
    return n;
}

// A league match is tested against the top-five terms first and the promotion terms second, and
// earns one of them at most.
float CContratoTV::IngresoPartido(const CEquipo& equipo)
{
    CCompeticion* competicion = CContextoJuego::m_pCompeticionActual;
    if (!competicion)
        return 0.0f;
    const int pos = competicion->GetPosicion(equipo.m_nId);
    if (competicion->GetDescriptor().m_bLiga) {
        const CPartido* partido = CContextoJuego::m_pPartidoActual;
        if (m_nLiga != 0 && partido) {
            const uint32_t rival = partido->m_nLocal == equipo.m_nId ? partido->m_nVisitante : partido->m_nLocal;
            const int posRival = competicion->GetPosicion(rival);
            // Positions start at 0. With a limit of 5, a team at 4 facing a rival at 0 is paid,
            // while a team at 5 is not.
            if (posRival >= 0 && posRival < 5 && pos < static_cast<int>(m_nLimitePosicion))
                return static_cast<float>(m_nLiga) * 1000000.0f;
        }
        // Match play marks a promotion match with bit 2 of the record's day-change bits.
        if (m_nPromocion != 0 && partido && (partido->m_nCambiosDia & 4u))
            return static_cast<float>(m_nPromocion) * 1000000.0f;
        return 0.0f;
    }
    const uint32_t id = IdCompeticion(competicion);
    if (EsCopaNacionalPagada(id)) {
        if (m_nCopaActual != 0) {
            const float x = static_cast<float>(m_nCopaActual) * 1000000.0f;
            // Raised after x was taken, so a contract of 40 with increment 10 pays 40, 50, then 60
            // million.
            m_nCopaActual += m_nIncrementoCopa;
            return x;
        }
        // Reached when no cup payment was agreed. Even an all-zero contract brings 10,000,000 here
        // if the team's position is 4 or less.
        return (m_nTodos == 0 && pos <= 4) ? 10000000.0f : 0.0f;
    }
    if (id == 5000 || id == 5003)
        return static_cast<float>(m_nEuropa) * 1000000.0f;
    return 0.0f;
}

namespace {

const char* Millones(char* buffer, uint32_t millones)
{
    // Multiplied as double, since 5000 million would not fit in 32 bits.
    return TextoDineroFrase(buffer, static_cast<double>(millones) * 1000000.0);
}

}  // namespace

namespace {

// A contract's lines run on as one paragraph: a line that ends at its full stop (the cup's increment
// line does, in every language) takes a space before the next one.
void SepararLinea(char* salida, int capacidad)
{
    const std::size_t n = std::strlen(salida);
    // The space pushes the terminator to n + 1, which must still lie inside the buffer; a full
    // buffer is left alone.
    if (n > 0 && salida[n - 1] != ' ' && salida[n - 1] != '\n' && static_cast<int>(n) + 1 < capacidad) {
        salida[n] = ' ';
        salida[n + 1] = '\0';
    }
}

}  // namespace

char* CContratoTV::Texto(char* salida, int capacidad, int pais) const
{
    if (capacidad <= 0)
        return salida;
    salida[0] = '\0';
    char a[kTamTexto], b[kTamTexto], c[kTamTexto];
    if (m_nTodos)
        AnexarTexto(salida, capacidad, tx_contratostv::TEXTO_DERECHOS, Millones(a, m_nTodos));
    if (m_nPromocion)
        AnexarTexto(salida, capacidad, tx_MIXED::TX_PROMOCION, Millones(a, m_nPromocion));
    if (m_nPrimerCopa) {
        char nombre[kTamTexto];
        NombreCopaNacional(nombre, pais);
        // The cup's name is joined to the article before it ("della Coppa", "dell'Eccellenza").
        const size_t tam = static_cast<size_t>(capacidad);
        // A rising payment is described by its first amount and its step, because m_nCopaActual
        // changes as cup matches are paid. In a fixed one the current amount still equals the
        // first.
        if (m_nIncrementoCopa)
            AnexarTextoCompuesto(salida, tam, tx_contratostv::TEXTO_INCPARTCOPA,
                                 {Millones(a, m_nPrimerCopa), nombre, Millones(b, m_nIncrementoCopa)});
        else
            AnexarTextoCompuesto(salida, tam, tx_contratostv::TEXTO_PARTCOPA, {Millones(a, m_nCopaActual), nombre});
        SepararLinea(salida, capacidad);
    }
    if (m_nLiga) {
        if (m_nLimitePosicion == kCualquierPosicion)
            AnexarTexto(salida, capacidad, tx_contratostv::TEXTO_PARTESP3, Millones(a, m_nLiga));
        else if (m_nLimitePosicion == 5)
            AnexarTexto(salida, capacidad, tx_contratostv::TEXTO_PARTESP2, Millones(a, m_nLiga));
        else
            AnexarTexto(salida, capacidad, tx_contratostv::TEXTO_PARTESP1, Millones(a, m_nLiga),
                        static_cast<unsigned>(m_nLimitePosicion));
    }
    if (m_nEuropa)
        AnexarTexto(salida, capacidad, tx_contratostv::TEXTO_PARTEUROPA, Millones(a, m_nEuropa));
    AnexarTexto(salida, capacidad, tx_contratostv::TEXTO_DURACION, static_cast<unsigned>(m_nAnos),
                SufijoPlural(c, m_nAnos));
    if (m_nAnosRestantes != m_nAnos)
        AnexarTexto(salida, capacidad, tx_contratostv::TEXTO_RESTODURACION, static_cast<unsigned>(m_nAnosRestantes),
                    SufijoPlural(c, m_nAnosRestantes));
    return salida;
}

// Years left and m_nSorteo do not count, so a contract partly served still equals its offer. The
// current cup amount does count, so a paid match of a rising cup makes them differ.
bool CContratoTV::Distinto(const CContratoTV& o) const
{
    return m_nTodos != o.m_nTodos || m_nPromocion != o.m_nPromocion || m_nPrimerCopa != o.m_nPrimerCopa ||
           m_nCopaActual != o.m_nCopaActual || m_nIncrementoCopa != o.m_nIncrementoCopa || m_nEuropa != o.m_nEuropa ||
           m_nLiga != o.m_nLiga || m_nLimitePosicion != o.m_nLimitePosicion || m_nAnos != o.m_nAnos;
}

void CContratoTV::Escribir(CNXOutputStream& f) const
{
    for (uint32_t v : {m_nTodos, m_nPromocion, m_nPrimerCopa, m_nCopaActual, m_nIncrementoCopa, m_nEuropa, m_nLiga})
        f.WriteOrThrow(v);
    for (uint8_t v : {m_nLimitePosicion, m_nAnos, m_nAnosRestantes, m_nSorteo})
        f.WriteOrThrow(v);
}

// Reads into a local record in the order Escribir writes, and copies it over once all reads have
// succeeded. The stream signals failure by throwing an int, the one type caught here.
bool CContratoTV::Leer(CNXInputStream& f)
{
    CContratoTV leido;
    try {
        for (uint32_t* v : {&leido.m_nTodos, &leido.m_nPromocion, &leido.m_nPrimerCopa, &leido.m_nCopaActual,
                            &leido.m_nIncrementoCopa, &leido.m_nEuropa, &leido.m_nLiga})
            f.ReadOrThrow(*v);
        for (uint8_t* v : {&leido.m_nLimitePosicion, &leido.m_nAnos, &leido.m_nAnosRestantes, &leido.m_nSorteo})
            f.ReadOrThrow(*v);
    } catch (int) {
        return false;
    }
    *this = leido;
    return true;
}
