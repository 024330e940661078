// The standings page of the Spanish leagues (the first and second divisions and, one group at a time,
// the divisions played in groups) and of the world simulator's virtual league. One page made per league
// from a table of members: it steps through matchdays with the matchday bar, orders each table with the
// league's own order, places its zone markers (the first division's rebuilt after every table, the
// others' once) and opens the team statistics popup over the matchdays up to the one shown.
#pragma once
#include <cstdint>
#include <memory>

#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/competitions/cabecerasclasificacion.h"
#include "screens/competitions/widgets/filaclasificacion.h"
#include "screens/competitions/widgets/paginasliga.h"
#include "screens/competitions/widgets/selectores.h"

class CCompeticion;
class CNXDate;
class CClasificacion;
class CLigaCalendario;
class CPartido;
class CSimuMundiLiga;

// The calendar a matchday-stepping page reads: a Spanish league itself, the group of a division played in
// groups, or the world simulator's virtual league (ranked by its own order: points, then its tie numbers).
class CLigaJornadasEsp {
public:
    // The league (a first or second division), or group `grupo` of a division in groups; false (and
    // no calendar) for any other competition or a group that does not exist.
    bool Poner(CCompeticion* competicion, int grupo);
    bool Vacia() const { return m_pLiga == nullptr && m_pSimu == nullptr; }

    int NumEquipos() const;
    int NumJornadas() const;
    int PartidosPorJornada() const;
    // Match i of 0-based matchday j (null out of range).
    CPartido* Partido(int j, int i) const;
    // The date of 0-based matchday j (null out of range).
    const CNXDate* Fecha(int j) const;
    // The team ids in the league's own order.
    uint16_t Equipo(int i) const;
    // The leading matchdays whose matches are all played; a matchday without matches counts.
    int JornadasCompletas() const;
    // The league's table over matchdays 1 to `jornadas`, unsorted; null when a match record is missing.
    std::unique_ptr<CClasificacion> Tabla(int jornadas) const;

private:
    CLigaCalendario* m_pLiga = nullptr;
    CSimuMundiLiga* m_pSimu = nullptr;
};

// A marker a page places once, beside a table place.
struct CMarcadorFijoEsp {
    int puesto;               // from 1
    const char* const* texto;
    int cadena;               // string of the text's list shown (0: the first)
    EIconoZona icono;
    uint32_t color;
};

// What tells the Spanish leagues' pages apart.
struct CMiembrosPaginaEsp {
    int32_t idCompeticion;
    const char* etiqueta;
    const char* const* titulo;  // caption of the matchday bar; an empty text: the competition's name
    int filas;                  // rows the page owns
    int grupos;                 // groups the division is played in (0: one table)
    bool europa;                // Champions League and UEFA markers rebuilt after every table
    bool ventanaPorEquipos;     // the page window ends below the league's last row (18 pixels a team)
    const CMarcadorFijoEsp* fijos;
    int numFijos;
};

class CPaginaClasificacionEsp : public CPaginaClasificacion {
public:
    static constexpr int kMaxFilas = 22;
    // The first division's markers: five Champions League places, then two UEFA places.
    static constexpr int kMarcadoresCEuropa = 5, kMarcadoresUEFA = 2, kMaxMarcadores = 9;

    explicit CPaginaClasificacionEsp(const CMiembrosPaginaEsp& miembros);
    ~CPaginaClasificacionEsp() override;

    // The group shown, set by the league's page maker before Crear: an index past the division's last
    // group is ignored. The next matchday set builds its table even for matchday 1.
    void PonerGrupo(uint16_t grupo);
    uint16_t GetGrupoLiga() const { return m_nGrupoLiga; }

    bool Crear(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo) override;
    void PonerJornada(uint32_t jornada) override;
    void Estadisticas(uint16_t equipo, int tipo) override;

    static const CMiembrosPaginaEsp kLigas[5];
    static const CMiembrosPaginaEsp* Miembros(int32_t idCompeticion);

    const CMiembrosPaginaEsp& GetMiembros() const { return m_miembros; }
    CBarraJornada& Barra() { return m_BarraJornada; }
    CRORIridow& Ventana() { return m_Ventana; }
    CGFXButtonControl& Marcador(int i) { return m_Marcadores[i]; }
    CFilaClasificacion& Fila(int i) { return m_Filas[i]; }
    int NumFilas() const { return m_nFilasCreadas; }
    CGFXStaticControl& Cabecera(int i) { return m_Cabeceras.Cabecera(i); }
    const CGFXSurface* Icono(EIconoZona z) const { return &m_Iconos[z]; }

private:
    // The first division's markers beside the order shown (`n` teams).
    void ColocarMarcadoresEuropa(const uint16_t* orden, int n);

    const CMiembrosPaginaEsp& m_miembros;
    uint16_t m_nGrupoLiga = 0;
    CLigaJornadasEsp m_liga;
    CBarraJornada m_BarraJornada;
    CRORIridow m_Ventana;
    CGFXButtonControl m_Marcadores[kMaxMarcadores];
    CGFXSurface m_Iconos[kNumIconosZona];
    CGFXSurface m_IconosMascara[kNumIconosZona];
    CFilaClasificacion m_Filas[kMaxFilas];
    CCabecerasNueve m_Cabeceras;
    int m_nFilasCreadas = 0;
};
