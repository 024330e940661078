// CListaVallas and CContratoValla: offers, per-match ageing and stream.
#include "club/vallas.h"

#include "club/humanoequipoclub.h"
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "club/competicionesclub.h"
#include "core/equipo.h"
#include "platform/lienzo/flujo.h"
#include "platform/win/crt.h"

namespace {

// The team's objective level in its competition (low 16 bits), 0 without one.
uint32_t NivelObjetivoVallas(const CEquipo& equipo)
{
    CCompeticion* competicion = CompeticionDeId(equipo.m_nCompeticion);
    return competicion ? static_cast<uint32_t>(competicion->GetNivelObjetivo(equipo.m_nId)) & 0xFFFFu : 0;
}

}  // namespace

// Activating restarts the count at the full duration, so an offer that aged while it waited still
// runs all its matches once accepted. Passing false only clears the flag and leaves the matches
// left and the price per match as they were.
void CContratoValla::Activar(bool activo)
{
    m_bActivo = activo ? 1 : 0;
    if (activo) {
        m_nQuedan = m_nDuracion;
        m_nPrecioPartido = m_nDuracion ? m_nPrecioTotal / m_nDuracion : 0;
    }
}

void CContratoValla::Generar(int lado, const CEquipo& equipo, int posicion, uint32_t tope, bool conTV)
{
    // 4 to 13 matches. This draw comes before the one for places, and the caller draws the
    // position before both; reordering them changes what a given random sequence produces.
    m_nDuracion = static_cast<uint32_t>(klb_rand() % 10 + 4);
    m_nQuedan = m_nDuracion;
    m_nPlazas = static_cast<uint32_t>(klb_rand() % 6 + 1);
    m_bActivo = 0;
    m_nPosicion = static_cast<uint8_t>(posicion);
    m_nLado = static_cast<uint32_t>(lado);
    // Capped at 12 so that the divisor 13 - L below is at least 1. With L = 1 and e = 0 the base
    // price is 48000 / 12 + 5000 * 12 = 64000 per place and match.
    const uint32_t L = equipo.m_nNivel < 13 ? equipo.m_nNivel : 12;
    const uint32_t e = NivelObjetivoVallas(equipo);
    uint32_t f = (48000u - 2000u * e) / (13 - L) + 5000u * (13 - L);
    // The long sides 1 and 3 are the ones the cameras show: they pay two and
    // a half times as much, and the same raise again when the club has a TV
    // contract. The short sides 0 and 2 keep their price with or without one.
    if (lado == 1 || lado == 3) {
        // 64000 becomes 192000 - 32000 = 160000, and 400000 with the TV contract.
        f = 3 * f - f / 2;
        if (conTV)
            f = 3 * f - f / 2;
    }
    // The cap comes before the price, so discount and total count only the matches the contract
    // can really run. A cap of 0 gives a duration of 0, which GenerarOfertas discards.
    if (m_nDuracion > tope)
        m_nDuracion = tope;
    m_nQuedan = m_nDuracion;
    // Each match of duration takes 3 % off the price. With f = 64000, 10 matches and 2 places:
    // (64000 - 19200) * 2 * 10 = 896000, which Activar later splits into 89600 per match.
    m_nPrecioTotal = (f - f * m_nDuracion * 3 / 100) * m_nPlazas * m_nDuracion;
}

CListaVallas::~CListaVallas()
{
    Vaciar();
}

void CListaVallas::Vaciar()
{
    // The list holds plain pointers, so the contracts are deleted here before the entries go.
    for (CContratoValla* c : m_aContratos)
        delete c;
    m_aContratos.RemoveAll();
}

int CListaVallas::ContarActivas(int lado) const
{
    int n = 0;
    for (const CContratoValla* c : m_aContratos)
        if (c->m_bActivo && c->m_nLado == static_cast<uint32_t>(lado))
            ++n;
    return n;
}

int CListaVallas::ContarOfertas(int lado) const
{
    int n = 0;
    for (const CContratoValla* c : m_aContratos)
        if (!c->m_bActivo && c->m_nLado == static_cast<uint32_t>(lado))
            ++n;
    return n;
}

int CListaVallas::PlazasOcupadas(int lado) const
{
    int n = 0;
    for (const CContratoValla* c : m_aContratos)
        if (c->m_bActivo && c->m_nLado == static_cast<uint32_t>(lado))
            n += static_cast<int>(c->m_nPlazas);
    return n;
}

// n counts from 1 among the accepted contracts of the side, in list order; it is decremented only
// on a match because the tests before it short-circuit. Past the last one the answer is null. The
// list keeps ownership, and PartidoJugado may delete the contract.
CContratoValla* CListaVallas::GetActiva(int n, int lado) const
{
    for (CContratoValla* c : m_aContratos)
        if (c->m_bActivo && c->m_nLado == static_cast<uint32_t>(lado) && --n == 0)
            return c;
    return nullptr;
}

CContratoValla* CListaVallas::GetOferta(int n, int lado) const
{
    for (CContratoValla* c : m_aContratos)
        if (!c->m_bActivo && c->m_nLado == static_cast<uint32_t>(lado) && --n == 0)
            return c;
    return nullptr;
}

uint32_t CListaVallas::IngresoSemanal() const
{
    uint32_t t = 0;
    for (const CContratoValla* c : m_aContratos)
        if (c->m_bActivo)
            t += c->m_nPrecioPartido;
    return t;
}

void CListaVallas::GenerarOfertas(int lado, const CEquipo& equipo)
{
    // Positions are kept apart only among the open offers of one side; accepted contracts do not
    // block theirs.
    bool ocupada[16] = {};
    for (const CContratoValla* c : m_aContratos)
        if (!c->m_bActivo && c->m_nLado == static_cast<uint32_t>(lado) && c->m_nPosicion < 16)
            ocupada[c->m_nPosicion] = true;
    bool libre = false;
    for (bool o : ocupada)
        libre = libre || !o;
    if (!libre)
        return;  // every position taken: no draw could end
    int posicion = 0;
    do
        posicion = klb_rand() % 16;
    while (ocupada[posicion]);
    const CHumanoEquipoClub* oficina = OficinaClub(equipo);
    auto* contrato = new CContratoValla;
    contrato->Generar(lado, equipo, posicion, m_nPartidosRestantes, oficina && oficina->m_pContratoTV);
    // No matches left to sell: the offer is dropped, though its random draws have been spent.
    if (contrato->m_nDuracion == 0) {
        delete contrato;
        return;
    }
    AnadirPropio(m_aContratos, contrato);
}

void CListaVallas::PartidoJugado(const CEquipo& equipo)
{
    CCompeticion* competicion = CompeticionDeId(equipo.m_nCompeticion);
    // The counters move only when the club's competition is the one being played; contracts age
    // below in either case.
    if (competicion && competicion == CContextoJuego::m_pCompeticionActual) {
        ++m_nPartidosJugados;
        // Home matches left in a double round: with 18 teams, 16 remain after the first. The
        // signed 64-bit sum lets a count past the end go negative and be clamped to 0 instead of
        // wrapping.
        const int64_t restantes =
            static_cast<int64_t>(competicion->GetNumEquipos()) - static_cast<int64_t>(m_nPartidosJugados) - 1;
        m_nPartidosRestantes = restantes > 0 ? static_cast<uint32_t>(restantes) : 0;
    }
    int destino = 0;
    // Ages offers and accepted contracts alike and closes the gaps in place, keeping creation
    // order. SetSize then cuts off the tail, whose pointers are deleted or already moved forward.
    for (int i = 0; i < m_aContratos.GetNum(); ++i) {
        CContratoValla* c = m_aContratos[i];
        if (c->m_nQuedan > 0)
            --c->m_nQuedan;
        if (c->m_nQuedan == 0) {
            delete c;
            continue;
        }
        m_aContratos[destino++] = c;
    }
    m_aContratos.SetSize(destino);
    const uint32_t b = NivelObjetivoVallas(equipo);
    // Runs after the expired offers are gone, so their room counts as free again.
    for (int lado = 0; lado < kNumLados; ++lado) {
        const int ofertas = ContarOfertas(lado);
        if (ofertas >= kMaxOfertas)
            continue;
        const int modulo = 26 - static_cast<int>(b) > 0 ? 26 - static_cast<int>(b) : 1;
        // A higher objective level narrows the draw: level 0 gives 1 to 13 new offers, level 20
        // gives 1 to 3.
        int e = (klb_rand() % modulo + 2) / 2;
        // At most 7 offers stand here, so the divisor is at least 3. With 7 standing, a draw of 13
        // becomes 13 % 3 = 1.
        if (e > 10 - ofertas)
            e = e % (10 - ofertas);
        if (lado == 0 || lado == 2)
            e /= 2;
        for (int i = 0; i < e; ++i)
            GenerarOfertas(lado, equipo);
    }
}

// Each contract takes 26 bytes, in the field order Leer repeats. The two match counters are not
// written, and Leer leaves them alone.
void CListaVallas::Escribir(CNXOutputStream& f) const
{
    f.WriteOrThrow(static_cast<uint32_t>(m_aContratos.GetNum()));
    for (const CContratoValla* c : m_aContratos) {
        for (uint32_t v : {c->m_nDuracion, c->m_nQuedan, c->m_nPrecioTotal, c->m_nLado, c->m_nPlazas,
                           c->m_nPrecioPartido})
            f.WriteOrThrow(v);
        f.WriteOrThrow(c->m_bActivo);
        f.WriteOrThrow(c->m_nPosicion);
    }
}

bool CListaVallas::Leer(CNXInputStream& f)
{
    Vaciar();
    uint32_t n = 0;
    if (f.Read(n) != 4)
        return false;
    for (uint32_t i = 0; i < n; ++i) {
        // Read into a local first, so a contract cut short never enters the list.
        CContratoValla c;
        uint8_t activo = 0;
        for (uint32_t* v : {&c.m_nDuracion, &c.m_nQuedan, &c.m_nPrecioTotal, &c.m_nLado, &c.m_nPlazas,
                            &c.m_nPrecioPartido})
            f.Read(*v);
        f.Read(activo);
        f.Read(c.m_nPosicion);
        if (f.HasError())
            return false;
        c.m_bActivo = activo ? 1 : 0;
        c.m_nLado &= 3;  // a side outside 0..3 from damaged data would pass every count
        auto* nuevo = new CContratoValla(c);
        AnadirPropio(m_aContratos, nuevo);
    }
    return true;
}
