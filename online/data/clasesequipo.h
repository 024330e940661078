// The team data classes of an online game: the staff market, the team table as a whole, one whole
// team and its thirteen sections (each streamed by the team record's section streamers), and the
// two client actions on a team (release a player, follow a player in the transfer portfolio).
// A received body overwrites the receiver's own copy of the team; a body that does not read whole
// leaves the team as it was.
#pragma once
#include <cstdint>

#include "online/data/base.h"

// The key of the classes that name a player and a team: player id x 65,536 + team id.
constexpr uint32_t ClaveEquipoJugador(uint32_t jugador, uint32_t equipo)
{
    return jugador * 65536u + equipo;
}

// What a keyed team class carries after its key.
enum class ESeccionesEquipoVTDA : uint8_t {
    Equipo,           // the whole team
    Competicion,      // season competitions
    Humano,           // club office
    EmpleadosHumano,  // the office's staff
    Jugadores,        // squad
    Juveniles,        // youth squad
    Ofertas,          // negotiation slots
    Tacticas,         // tactic blocks, marking, best takers
    Medias,           // tactic averages
    Estadio,          // competition and stadium
    Evaluacion,       // manager evaluation
    Fichajes,         // next-season signings
    Filiales,         // nothing; the reader re-links the affiliate
    Handle,           // nothing; the team's existence
};

// The bodies of the keyed team classes: the u32 key, then the sections. False (and nothing more
// read or written) when the team table lacks the team; a reader also answers false when the body
// does not read whole, and the team is then put back as it was.
bool EscribirEquipoVTDA(CVTDABase& objeto, ESeccionesEquipoVTDA secciones, CNXOutputStream& f);
bool LeerEquipoVTDA(CVTDABase& objeto, ESeccionesEquipoVTDA secciones, CNXInputStream& f);
// The keyed team's short name, "" when the team table lacks it.
char* DescripcionEquipoVTDA(uint32_t equipo, char* buffer);
// Relation answers of the thirteen team section classes.
bool RelacionSeccionEquipoVTDA(FabricaVTDA clase, uint32_t clave, uint32_t& salida, bool inversa);

// This machine is the session's host (the channel's own peer is the server's).
bool EsAnfitrionVTDA(const CVTDABase& objeto);
// On the host: whether peer `usuario` runs team `equipo` in the session's user table.
bool UsuarioLlevaEquipoVTDA(const CVTDABase& objeto, uint32_t usuario, uint32_t equipo);

template <class T, ESeccionesEquipoVTDA S>
class CVTDASeccionEquipo : public CVTDAClase<T, CVTDAConClave> {
public:
    CVTDASeccionEquipo() : CVTDAClase<T, CVTDAConClave>(2) {}
    bool LeerDatos(CNXInputStream& f) override { return LeerEquipoVTDA(*this, S, f); }
    bool EscribirDatos(CNXOutputStream& f) override { return EscribirEquipoVTDA(*this, S, f); }
    char* GetDescripcion(char* buffer) override { return DescripcionEquipoVTDA(this->m_nClave, buffer); }
    bool ClaveRelacionada(FabricaVTDA clase, uint32_t clave, uint32_t& salida) override
    {
        return RelacionSeccionEquipoVTDA(clase, clave, salida, false);
    }
    bool ClaveRelacionadaInversa(FabricaVTDA clase, uint32_t clave, uint32_t& salida) override
    {
        return RelacionSeccionEquipoVTDA(clase, clave, salida, true);
    }
};

#define KLB_SECCION_EQUIPO_VTDA(Nombre, Secciones)                                   \
    class Nombre : public CVTDASeccionEquipo<Nombre, ESeccionesEquipoVTDA::Secciones> { \
    public:                                                                           \
        static constexpr char kNombreClase[] = #Nombre;                               \
    };

KLB_SECCION_EQUIPO_VTDA(CVTDACompeticionEquipo, Competicion)
KLB_SECCION_EQUIPO_VTDA(CVTDAHumanoEquipo, Humano)
KLB_SECCION_EQUIPO_VTDA(CVTDAEmpleadosHumanoEquipo, EmpleadosHumano)
KLB_SECCION_EQUIPO_VTDA(CVTDAJugadoresEquipo, Jugadores)
KLB_SECCION_EQUIPO_VTDA(CVTDAJugadoresJuvenilesEquipo, Juveniles)
KLB_SECCION_EQUIPO_VTDA(CVTDAOfertasJugadoresEquipo, Ofertas)
KLB_SECCION_EQUIPO_VTDA(CVTDATacticasEquipo, Tacticas)
KLB_SECCION_EQUIPO_VTDA(CVTDATacticasAttackDefendEquipo, Medias)
KLB_SECCION_EQUIPO_VTDA(CVTDAEstadioEquipo, Estadio)
KLB_SECCION_EQUIPO_VTDA(CVTDAEvaluacionManagerEquipo, Evaluacion)
KLB_SECCION_EQUIPO_VTDA(CVTDAFichajesProximaTemporadaEquipo, Fichajes)
KLB_SECCION_EQUIPO_VTDA(CVTDAFilialesEquipo, Filiales)
KLB_SECCION_EQUIPO_VTDA(CVTDAHandleEquipo, Handle)

#undef KLB_SECCION_EQUIPO_VTDA

// The whole team; its relation answers reach the sections, the rival view and the manager list.
class CVTDAEquipo : public CVTDASeccionEquipo<CVTDAEquipo, ESeccionesEquipoVTDA::Equipo> {
public:
    static constexpr char kNombreClase[] = "CVTDAEquipo";
    bool ClaveRelacionada(FabricaVTDA clase, uint32_t clave, uint32_t& salida) override;
    bool ClaveRelacionadaInversa(FabricaVTDA clase, uint32_t clave, uint32_t& salida) override;
};

// The staff market (keyed, but no key travels: the key stays as set).
class CVTDAEmpleados : public CVTDAClase<CVTDAEmpleados, CVTDAConClave> {
public:
    KLB_CLASE_VTDA(CVTDAEmpleados, 2);
};

// The team table as a whole: no bytes either way.
class CVTDAListaEquipos : public CVTDAClase<CVTDAListaEquipos, CVTDASinClave> {
public:
    KLB_CLASE_VTDA_VACIA(CVTDAListaEquipos, 2);
};

// Releasing a player (key: player id). Nothing travels; the writer releases the player from his
// team when it holds more than 16 players (on the host only for the team's own manager, the
// destination of the transfer) and answers false.
class CVTDADespedirJugadorEquipo : public CVTDAClase<CVTDADespedirJugadorEquipo, CVTDAConClave> {
public:
    static constexpr char kNombreClase[] = "CVTDADespedirJugadorEquipo";
    static constexpr int kMinimoPlantilla = 16;
    CVTDADespedirJugadorEquipo() : CVTDAClase(2) {}
    bool LeerDatos(CNXInputStream&) override { return true; }
    bool EscribirDatos(CNXOutputStream& f) override;
    bool ClaveRelacionada(FabricaVTDA clase, uint32_t clave, uint32_t& salida) override;
};

// Following a player in the transfer portfolio (key: ClaveEquipoJugador). A client writes the key,
// the host reads it and adds the player to the team's first free entry, only for the sender's own
// team and when he is not followed already.
class CVTDAMeterEnCarteraEquipo : public CVTDAClase<CVTDAMeterEnCarteraEquipo, CVTDAConClave> {
public:
    KLB_CLASE_VTDA(CVTDAMeterEnCarteraEquipo, 2);
    bool ClaveRelacionada(FabricaVTDA clase, uint32_t clave, uint32_t& salida) override;
};
