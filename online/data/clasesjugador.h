// The player data classes of an online game: the whole player record, the record of the player in
// a team's line-up slot, and one class per record section (each streamed by the player record's
// section streamers, shared with the saved game). Reading writes straight into the thread's player
// table and writing reads from it. A body that does not read whole leaves the player as he was.
#pragma once
#include <cstdint>

#include "online/data/base.h"

class CJugador;

// What a player section class carries after its key.
enum class ESeccionJugadorVTDA : uint8_t {
    Basicos,         // 1 basic data
    Estadisticas,    // 2 statistics
    Lesion,          // 3 injury
    Seguro,          // 4 insurance level
    Contrato,        // 5 contract
    Ofertas,         // 6 offers
    Cesiones,        // 7 loan data
    Incidencias,     // 8 competition incidents
    Convocatoria,    // 9 national call-up
    Parametros,      // 10 attributes
    EquipoContrato,  // 11 contract owner
};

// The player of an id 1..65,535 in the thread's player table, or null.
CJugador* JugadorDeClaveVTDA(uint32_t id);
// The player's two market marks set from the thread's transfer and loan lists.
void ActualizarMarcasMercadoVTDA(CJugador& jugador);
// A received name loses the characters that the link texts use as markup ('<', '>', '|').
void LimpiarNombresRecibidosVTDA(CJugador& jugador);
// The player's first name into the buffer (256 bytes), "" for a player the table lacks.
char* DescripcionJugadorVTDA(uint32_t id, char* buffer);

// The bodies of the section classes: the u32 key, then the section. A reader creates a player
// missing from the table only while it reads an item of a data group (the object has a channel and
// a database) and for an id 1..65,535; the id of section 1 must be the key's.
bool LeerSeccionJugadorVTDA(CVTDABase& objeto, ESeccionJugadorVTDA seccion, CNXInputStream& f);
bool EscribirSeccionJugadorVTDA(CVTDABase& objeto, ESeccionJugadorVTDA seccion, CNXOutputStream& f);
bool RelacionSeccionJugadorVTDA(FabricaVTDA clase, uint32_t clave, uint32_t& salida, bool inversa, bool ranking);

template <class T, ESeccionJugadorVTDA S, bool Ranking = false>
class CVTDASeccionJugador : public CVTDAClase<T, CVTDAConClave> {
public:
    CVTDASeccionJugador() : CVTDAClase<T, CVTDAConClave>(2) {}
    bool LeerDatos(CNXInputStream& f) override { return LeerSeccionJugadorVTDA(*this, S, f); }
    bool EscribirDatos(CNXOutputStream& f) override { return EscribirSeccionJugadorVTDA(*this, S, f); }
    char* GetDescripcion(char* buffer) override { return DescripcionJugadorVTDA(this->m_nClave, buffer); }
    bool ClaveRelacionada(FabricaVTDA clase, uint32_t clave, uint32_t& salida) override
    {
        return RelacionSeccionJugadorVTDA(clase, clave, salida, false, Ranking);
    }
    bool ClaveRelacionadaInversa(FabricaVTDA clase, uint32_t clave, uint32_t& salida) override
    {
        return RelacionSeccionJugadorVTDA(clase, clave, salida, true, Ranking);
    }
};

#define KLB_SECCION_JUGADOR_VTDA(Nombre, Seccion, Ranking)                                        \
    class Nombre : public CVTDASeccionJugador<Nombre, ESeccionJugadorVTDA::Seccion, Ranking> {    \
    public:                                                                                     \
        static constexpr char kNombreClase[] = #Nombre;                                         \
    };

KLB_SECCION_JUGADOR_VTDA(CVTDABasicosJugador, Basicos, false)
KLB_SECCION_JUGADOR_VTDA(CVTDAEstadisticasJugador, Estadisticas, false)
KLB_SECCION_JUGADOR_VTDA(CVTDALesionJugador, Lesion, false)
KLB_SECCION_JUGADOR_VTDA(CVTDASeguroJugador, Seguro, false)
KLB_SECCION_JUGADOR_VTDA(CVTDAContratoJugador, Contrato, false)
KLB_SECCION_JUGADOR_VTDA(CVTDAEquipoContratoJugador, EquipoContrato, false)
KLB_SECCION_JUGADOR_VTDA(CVTDAOfertasJugador, Ofertas, false)
KLB_SECCION_JUGADOR_VTDA(CVTDACesionesJugador, Cesiones, false)
KLB_SECCION_JUGADOR_VTDA(CVTDAIncidenciasJugador, Incidencias, false)
KLB_SECCION_JUGADOR_VTDA(CVTDAConvocatoriasJugador, Convocatoria, false)
KLB_SECCION_JUGADOR_VTDA(CVTDAParametrosJugador, Parametros, false)
KLB_SECCION_JUGADOR_VTDA(CVTDAJugadorGoleadores, Basicos, true)
KLB_SECCION_JUGADOR_VTDA(CVTDAJugadorPorteros, Basicos, true)

#undef KLB_SECCION_JUGADOR_VTDA

// The whole player record (key: player id). A player the table lacks is not created.
class CVTDAJugador : public CVTDAClase<CVTDAJugador, CVTDAConClave> {
public:
    KLB_CLASE_VTDA(CVTDAJugador, 2);
    char* GetDescripcion(char* buffer) override { return DescripcionJugadorVTDA(m_nClave, buffer); }
    bool ClaveRelacionada(FabricaVTDA clase, uint32_t clave, uint32_t& salida) override;
    bool ClaveRelacionadaInversa(FabricaVTDA clase, uint32_t clave, uint32_t& salida) override;
};

// The player in a team's line-up slot (key: team id << 8 | slot 1..11): u32 key, u32 player id,
// the whole record.
class CVTDAJugadorTitular : public CVTDAClase<CVTDAJugadorTitular, CVTDAConClave> {
public:
    static constexpr uint32_t ClaveTitular(uint32_t equipo, uint32_t hueco) { return (equipo & 0xFFFF) << 8 | (hueco & 0xFF); }
    KLB_CLASE_VTDA(CVTDAJugadorTitular, 2);
    bool ClaveRelacionada(FabricaVTDA clase, uint32_t clave, uint32_t& salida) override;
    bool ClaveRelacionadaInversa(FabricaVTDA clase, uint32_t clave, uint32_t& salida) override;
};
