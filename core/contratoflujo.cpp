// The streams of the contract, the two offer records and the agreed contract.
// Each reads into a copy and takes it over only when every field arrived, so
// a short stream (the stream's integer is thrown to the owning record) leaves
// the record as it was.
#include <initializer_list>

#include "core/cesion.h"
#include "core/contrato.h"
#include "core/ofertaclub.h"
#include "core/ofertajugador.h"
#include "core/registroflujo.h"
#include "core/tramofijo.h"
#include "platform/lienzo/flujo.h"

namespace {

constexpr uint8_t kNibble = 0x0F;
constexpr uint8_t kBitsOferta = 0x7F;  // offer clause bits 0..6 go on the stream; bit 7 stays in memory

void EscribirImportes(CNXOutputStream& f, std::initializer_list<float> importes)
{
    for (float v : importes)
        f.WriteOrThrow(v);
}

// Fills the targets in list order, so each list must name the amounts in the order they were
// written. A throw midway leaves the earlier targets already overwritten, which is why callers
// pass fields of a copy.
void LeerImportes(CNXInputStream& f, std::initializer_list<float*> importes)
{
    for (float* v : importes)
        f.ReadOrThrow(*v);
}

}  // namespace

void CContrato::EscribirEquipo(CNXOutputStream& f) const
{
    f.WriteOrThrow(static_cast<uint16_t>(m_nEquipo));
}

void CContrato::EscribirTerminos(CNXOutputStream& f) const
{
    // The most PonerTerminos can put: 28 bytes of amounts, 2 of goals, 1 and 1 for renewal, and 2
    // for the years and flags bytes, 34 in all. Without a goal bonus or a renewal clause only 31
    // are put. A field added there must be added here.
    constexpr std::size_t kBytes = 7 * sizeof(float) + sizeof m_nGolesTemporada + sizeof m_nPartidosRenovacion +
                                   sizeof m_nContadorRenovacion + 2;
    EscribirEnTramo<kBytes>(f, [this](auto& tramo) { PonerTerminos(tramo); });
}

void CContrato::Escribir(CNXOutputStream& f) const
{
    EscribirEquipo(f);
    EscribirTerminos(f);
}

void CContrato::LeerEquipo(CNXInputStream& f)
{
    uint16_t equipo = 0;
    f.ReadOrThrow(equipo);
    // Assigning through CEquipoContrato moves the thread's change count when the id differs, so
    // lists built from players' teams notice a loaded contract.
    m_nEquipo = equipo;
}

void CContrato::LeerTerminos(CNXInputStream& f)
{
    // Starting from the present contract keeps what the stream lacks: the team and the two season
    // counters.
    CContrato c = *this;
    LeerImportes(f, {&c.m_fClausula, &c.m_fSueldo, &c.m_fPrimaGol, &c.m_fPrimaCopa1, &c.m_fPrimaCopa2,
                     &c.m_fPrimaTitulo, &c.m_fPrimaObjetivo});
    // The goals are absent from the stream without a bonus; unless cleared, the old count would
    // survive in the copy. The test below must match the one in PonerTerminos, or every later
    // field shifts.
    c.m_nGolesTemporada = 0;
    if (c.m_fPrimaGol > 0.0f)
        f.ReadOrThrow(c.m_nGolesTemporada);
    f.ReadOrThrow(c.m_nPartidosRenovacion);
    c.m_nContadorRenovacion = 0;
    if (c.m_nPartidosRenovacion != 0)
        f.ReadOrThrow(c.m_nContadorRenovacion);
    uint8_t anos = 0;
    f.ReadOrThrow(anos);
    // Three years with two left arrive as 0x23: low half 3, high half 2. An open contract of 255
    // comes back as 15.
    c.m_nAnos = static_cast<uint8_t>(anos & kNibble);
    c.m_nAnosRestantes = static_cast<uint8_t>(anos >> 4);
    uint8_t flags = 0;
    f.ReadOrThrow(flags);
    // With 0xC1 held and 0x22 read, the result is 0xE2: bits 6 and 7 from memory, the rest from
    // the stream.
    c.m_nFlags = static_cast<uint8_t>((m_nFlags & kBitsConservados) | (flags & kBitsClausulas));
    *this = c;
}

void CContrato::Leer(CNXInputStream& f)
{
    // LeerTerminos commits into this copy, so a failure after the team was read still leaves the
    // contract's own team alone.
    CContrato c = *this;
    c.LeerEquipo(f);
    c.LeerTerminos(f);
    *this = c;
}

void COfertaJugador::Escribir(CNXOutputStream& f) const
{
    f.WriteOrThrow(m_nEquipo);
    EscribirImportes(f, {m_fClausula, m_fSueldo, m_fPrimaGol, m_fPrimaCopa, m_fPrimaEuropa, m_fPrimaTitulo,
                         m_fPrimaObjetivo});
    f.WriteOrThrow(m_nAnos);
    f.WriteOrThrow(m_nPartidosRenovacion);
    f.WriteOrThrow(static_cast<uint8_t>(m_nClausulas & kBitsOferta));
    f.WriteOrThrow(m_nEstado);
    f.WriteOrThrow(m_nEstado2);
}

void COfertaJugador::Leer(CNXInputStream& f)
{
    COfertaJugador o = *this;
    f.ReadOrThrow(o.m_nEquipo);
    LeerImportes(f, {&o.m_fClausula, &o.m_fSueldo, &o.m_fPrimaGol, &o.m_fPrimaCopa, &o.m_fPrimaEuropa,
                     &o.m_fPrimaTitulo, &o.m_fPrimaObjetivo});
    f.ReadOrThrow(o.m_nAnos);
    f.ReadOrThrow(o.m_nPartidosRenovacion);
    uint8_t clausulas = 0;
    f.ReadOrThrow(clausulas);
    // Bit 7 comes from memory: 0x85 held and 0x42 read give 0xC2.
    o.m_nClausulas = static_cast<uint8_t>((m_nClausulas & ~kBitsOferta) | (clausulas & kBitsOferta));
    f.ReadOrThrow(o.m_nEstado);
    f.ReadOrThrow(o.m_nEstado2);
    *this = o;
}

void COfertaClub::Escribir(CNXOutputStream& f) const
{
    f.WriteOrThrow(static_cast<uint16_t>(m_nEquipo));
    f.WriteOrThrow(m_fImporte);
    f.WriteOrThrow(m_nFlags);
    f.WriteOrThrow(static_cast<uint16_t>(m_nJugador1));
    f.WriteOrThrow(static_cast<uint16_t>(m_nJugador2));
    f.WriteOrThrow(m_nComprobaciones);
}

void COfertaClub::Leer(CNXInputStream& f)
{
    COfertaClub o = *this;
    LeerComo<uint16_t>(f, o.m_nEquipo);
    f.ReadOrThrow(o.m_fImporte);
    f.ReadOrThrow(o.m_nFlags);
    LeerComo<uint16_t>(f, o.m_nJugador1);
    LeerComo<uint16_t>(f, o.m_nJugador2);
    f.ReadOrThrow(o.m_nComprobaciones);
    *this = o;
}

void CContratoFirmado::Escribir(CNXOutputStream& f) const
{
    EscribirEnTramo<kTamMaximoStream>(f, [this](auto& tramo) { Poner(tramo); });
}

void CContratoFirmado::Leer(CNXInputStream& f)
{
    CContratoFirmado c = *this;
    // Qualified because this class's own Leer hides the base one; an unqualified call would
    // recurse.
    c.CContrato::Leer(f);
    f.ReadOrThrow(c.m_fTraspaso);
    LeerComo<uint16_t>(f, c.m_nJugador1);
    LeerComo<uint16_t>(f, c.m_nJugador2);
    uint8_t flags = 0;
    f.ReadOrThrow(flags);
    // Any nonzero half counts as 1, so 0x20 gives 0 and 1.
    c.m_bFlag1 = (flags & kNibble) != 0 ? 1 : 0;
    c.m_bFlag2 = (flags >> 4) != 0 ? 1 : 0;
    *this = c;
}
