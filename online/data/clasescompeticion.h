// The competition data classes of an online game: the whole competition list, one competition and
// six narrower views of it (their match records cut by view), the competitions known by their
// entrant teams, the availability of the competition pages, and one team's fixture calendar.
#pragma once
#include <cstdint>

#include "core/fecha.h"
#include "online/data/base.h"
#include "platform/lienzo/lista.h"

// The competition with key `id` (its description, "" when the list lacks it).
char* DescripcionCompeticionVTDA(uint32_t id, char* buffer);
// The shared body of a competition and its views: u32 id, then the competition's own record with
// `clase` the thread's current online class. False (nothing more read) when the list lacks the id;
// a record that does not read whole is put back as it was.
bool EscribirCompeticionVTDA(CVTDABase& objeto, CNXOutputStream& f);
bool LeerCompeticionVTDA(CVTDABase& objeto, CNXInputStream& f);
// The form the match records of a competition take inside the body of `clase`.
void InstalarFormasPartidoVTDA();

template <class T>
class CVTDAVistaCompeticion : public CVTDAClase<T, CVTDAConClave> {
public:
    CVTDAVistaCompeticion() : CVTDAClase<T, CVTDAConClave>(2) {}
    bool LeerDatos(CNXInputStream& f) override { return LeerCompeticionVTDA(*this, f); }
    bool EscribirDatos(CNXOutputStream& f) override { return EscribirCompeticionVTDA(*this, f); }
    char* GetDescripcion(char* buffer) override { return DescripcionCompeticionVTDA(this->m_nClave, buffer); }
};

// The views answer the whole competition with their own key.
template <class T>
class CVTDAVistaParcialCompeticion : public CVTDAVistaCompeticion<T> {
public:
    bool ClaveRelacionadaInversa(FabricaVTDA clase, uint32_t clave, uint32_t& salida) override;
};

#define KLB_VISTA_COMPETICION_VTDA(Nombre)                                  \
    class Nombre : public CVTDAVistaParcialCompeticion<Nombre> {            \
    public:                                                                 \
        static constexpr char kNombreClase[] = #Nombre;                     \
    };

class CVTDACompeticion : public CVTDAVistaCompeticion<CVTDACompeticion> {
public:
    static constexpr char kNombreClase[] = "CVTDACompeticion";
};
KLB_VISTA_COMPETICION_VTDA(CVTDACompeticionResultados)
KLB_VISTA_COMPETICION_VTDA(CVTDACompeticionClasificacion)
KLB_VISTA_COMPETICION_VTDA(CVTDACompeticionProgresoLiga)
KLB_VISTA_COMPETICION_VTDA(CVTDACompeticionProgresoTemporadas)
KLB_VISTA_COMPETICION_VTDA(CVTDACompeticionGoleadores)
KLB_VISTA_COMPETICION_VTDA(CVTDACompeticionPorteros)

#undef KLB_VISTA_COMPETICION_VTDA

template <class T>
bool CVTDAVistaParcialCompeticion<T>::ClaveRelacionadaInversa(FabricaVTDA clase, uint32_t clave, uint32_t& salida)
{
    salida = 0;
    if (clase != FabricaDe<CVTDACompeticion>())
        return false;
    salida = clave;
    return clave != 0;
}

// The whole competition list: u32 count (ignored by the reader), then the list's saved form. The
// reader takes only competitions the factory knows; a list that does not read whole is put back.
class CVTDAListaCompeticiones : public CVTDAClase<CVTDAListaCompeticiones, CVTDASinClave> {
public:
    KLB_CLASE_VTDA(CVTDAListaCompeticiones, 2);
};

// Every competition by its entrants: u32 n, n x {u32 id, raw 4-byte first date, u32 m,
// m x {u32 team, u8 group (255 none)}}. A receipt replaces the entries of the competitions it
// carries and appends the others.
class CVTDACompeticionEquiposSolo : public CVTDAClase<CVTDACompeticionEquiposSolo, CVTDASinClave> {
public:
    KLB_CLASE_VTDA(CVTDACompeticionEquiposSolo, 2);
};

// The competition pages each sub-competition has: u16 n, n x {u32 competition, u32 index, u8 has
// results, u8 results open, u8 has standings, u8 results open again}. The receiver's page table
// becomes exactly the records received.
class CVTDACompeticionDialogos : public CVTDAClase<CVTDACompeticionDialogos, CVTDASinClave> {
public:
    KLB_CLASE_VTDA(CVTDACompeticionDialogos, 2);
};

// One day of a team's calendar.
struct CPartidoCalendarioOnline {
    static constexpr int kTamTexto = 256;
    uint16_t m_nLocal = 0;
    uint16_t m_nVisitante = 0;
    uint32_t m_nCompeticion = 0;
    char m_szRonda[kTamTexto] = {};
    char m_szGrupo[kTamTexto] = {};
    CNXDate m_Fecha;
    uint8_t m_bJugado = 0;
    uint32_t m_nGolesLocal = 0;
    uint32_t m_nGolesVisitante = 0;
    uint8_t m_bPenaltis = 0;
    uint8_t m_bGanaLocal = 0;
    uint8_t m_bSinPartido = 0;
};

// A team's season calendar (key: team id): u32 key, u16 n, n days (one a day, the first
// competition in list order that has the team playing). The last one received is kept in
// s_UltimoRecibido for the calendar screen.
class CVTDACalendarioEquipo : public CVTDAClase<CVTDACalendarioEquipo, CVTDAConClave> {
public:
    static constexpr uint16_t kMaxEntradas = 0xFFFF;
    KLB_CLASE_VTDA(CVTDACalendarioEquipo, 2);
    char* GetDescripcion(char* buffer) override;

    CLista<CPartidoCalendarioOnline> m_aEntradas;
    static CVTDACalendarioEquipo s_UltimoRecibido;
};
