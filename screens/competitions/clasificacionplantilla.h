// The standings page of the leagues built on the league base (Italian, French and German divisions):
// one page made per league from a table of members, with its matchday bar, trend arrows, fixed or
// rebuilt zone markers and the team statistics popup over the league's matchday lists.
#pragma once
#include <cstdint>

#include "competitions/competicion.h"
#include "core/fecha.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/competitions/cabecerasclasificacion.h"
#include "screens/competitions/widgets/filaclasificacion.h"
#include "screens/competitions/widgets/paginasliga.h"
#include "screens/competitions/widgets/selectores.h"

class CCompeticion;
class CLigaBase;
class CSerieXBase;

// The league a page reads: one on the league base or on the Italian league base, whose league
// operations bear the same names and give the same answers.
class CLigaPlantilla {
public:
    // False (and no league) for a competition on neither base.
    bool Poner(CCompeticion* competicion);
    bool Vacia() const { return !m_pLiga && !m_pSerie; }
    // The league itself (null without one).
    CCompeticion* Competicion() const;

    int GetNumEquipos() const;
    int GetNumEquiposTotal() const;
    uint16_t GetEquipoEntrada(int i) const;
    int GetNumJornadasLiga() const;
    int GetPartidosPorJornada() const;
    CNXDate GetFechaJornadaLiga(int j) const;
    int GetJornadaDeFechaLiga(const CNXDate& fecha) const;
    int GetPrimeraJornadaPendiente() const;
    void CalcularClasificacion(CListaIdsEquipo& lista, const CNXDate& fecha) const;
    void GetOrdenJornada(CListaIdsEquipo& lista, int j) const;
    CPartido* Partido(int j, int i) const;
    CNXDate* FechaPartido(int j, int i) const;
    // The league's European-place teams of the season's end (none on the Italian base).
    uint16_t GetClasificadoEuropa(int i) const;

private:
    CLigaBase* m_pLiga = nullptr;
    CSerieXBase* m_pSerie = nullptr;
};

// A marker that a page places once, when it is built.
struct CMarcadorFijo {
    int puesto;  // table place, from 1
    const char* const* texto;
    EIconoZona icono;
    uint32_t color;
    bool estatico;  // a static control rather than a button
};

// What tells the leagues' pages apart.
struct CMiembrosPlantilla {
    int32_t idCompeticion;
    const char* etiqueta;
    const char* const* titulo;  // caption of the matchday bar; null: the competition's own name
    bool italia;                // Italian rows and order, the English average column, right edge 442
    int filas;                  // rows the page owns
    // First divisions: the Champions League places (0: the markers are fixed), the first relegation
    // place (the last is 18) and whether the UEFA places go only to the league's European-place teams.
    int plazasCampeones;
    int primerDescenso;
    bool uefaRestringida;
    const CMarcadorFijo* fijos;
    int numFijos;
    // First divisions: the UEFA markers at most and how many of the league's European-place teams are
    // looked at.
    int uefaMax = 2;
    int idsEuropa = 3;
    // The caption is the competition's name in capitals (rows without a title of their own).
    bool nombreEnMayusculas = false;
};

class CPaginaClasificacionPlantilla : public CPaginaClasificacion {
public:
    static constexpr int kMaxFilas = 20;
    static constexpr int kMaxCabeceras = 10;
    // The first divisions' buttons: the holder, five Champions League places, four UEFA places and
    // four relegation places (from the league's first relegation place on).
    static constexpr int kBotonPoseedor = 0, kPrimerBotonCEuropa = 1, kPrimerBotonUEFA = 6, kMaxUEFA = 4,
                         kPrimerBotonDescenso = 10, kMaxDescensos = 4, kNumBotones = 14;
    static constexpr int kNumEstaticos = 3;

    explicit CPaginaClasificacionPlantilla(const CMiembrosPlantilla& miembros);
    ~CPaginaClasificacionPlantilla() override;

    // The league that made the page. A division in groups hands the request on to the group the index
    // names, and the screen then creates the page with the division: the page reads the group.
    void PonerLigaCreadora(CCompeticion* liga) { m_pLigaCreadora = liga; }

    bool Crear(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo) override;
    void PonerJornada(uint32_t jornada) override;
    void Estadisticas(uint16_t equipo, int tipo) override;

    // The table of the nine leagues, and the row of a competition id (null for another).
    static const CMiembrosPlantilla kLigas[17];
    static const CMiembrosPlantilla* Miembros(int32_t idCompeticion);

    const CMiembrosPlantilla& GetMiembros() const { return m_miembros; }
    CBarraJornada& Barra() { return m_BarraJornada; }
    CRORIridow& Ventana() { return m_Ventana; }
    CGFXButtonControl& Boton(int i) { return m_Botones[i]; }
    CGFXStaticControl& Estatico(int i) { return m_Estaticos[i]; }
    CFilaClasificacion& Fila(int i);
    int NumFilas() const { return m_nFilasCreadas; }
    CGFXStaticControl& Cabecera(int i) { return m_Cabeceras[i]; }
    int NumCabeceras() const { return m_miembros.italia ? 10 : 9; }
    const CGFXSurface* Icono(EIconoZona z) const { return &m_Iconos[z]; }

private:
    CLigaPlantilla* Liga() { return m_liga.Vacia() ? nullptr : &m_liga; }
    // The first divisions' markers beside the order shown (one entry per team).
    void ColocarMarcadores(const uint16_t* orden, int n);

    const CMiembrosPlantilla& m_miembros;
    CCompeticion* m_pLigaCreadora = nullptr;  // not owned
    CLigaPlantilla m_liga;
    CBarraJornada m_BarraJornada;
    CRORIridow m_Ventana;
    CGFXButtonControl m_Botones[kNumBotones];
    CGFXStaticControl m_Estaticos[kNumEstaticos];
    CGFXSurface m_Iconos[kNumIconosZona];
    CGFXSurface m_IconosMascara[kNumIconosZona];
    CGFXSurface m_Barras[9];
    CGFXSurface m_BarraPosicionMascara, m_BarraFinalMascara;
    CFilaClasificacionItalia m_FilasItalia[kMaxFilas];
    CFilaClasificacion m_FilasEstandar[kMaxFilas];
    CGFXStaticControl m_Cabeceras[kMaxCabeceras];
    int m_nFilasCreadas = 0;
};
