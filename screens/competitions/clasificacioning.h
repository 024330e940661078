// The standings pages of the four English divisions: the table after a chosen match date with its day
// selector, trend arrows, zone markers (the Premier League's rebuilt after every table) and the team
// statistics popup over the league's season list.
#pragma once
#include <cstdint>

#include "core/fecha.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/competitions/cabecerasclasificacion.h"
#include "screens/competitions/widgets/filaclasificacion.h"
#include "screens/competitions/widgets/paginasliga.h"
#include "screens/competitions/widgets/selectores.h"

class CPremierBase;

// The English page interface: the date of a matchday by its index, besides the standings page's own.
class CPaginaClasificacionIng : public CPaginaClasificacion {
public:
    // The date of matchday index i; the zero date without a competition or outside the matchdays.
    virtual CNXDate FechaPorIndice(int i) = 0;
};

// A run of fixed zone markers: places from..to (counted from 1), their text, icon and text colour.
struct CTramoMarcadores {
    int desde, hasta;
    const char* const* texto;
    EIconoZona icono;
    uint32_t color;  // 0xRRGGBB
};

// What tells the English pages apart.
struct CMiembrosPaginaIng {
    int32_t idCompeticion;
    const char* etiqueta;
    const char* const* titulo;  // caption of the day selector
    int filas;
    bool premier;                   // markers rebuilt after every table
    const CTramoMarcadores* tramos;  // fixed markers (the other divisions)
    int numTramos;
};

class CPaginaClasificacionInglesa : public CPaginaClasificacionIng {
public:
    static constexpr int kMaxFilas = 24;
    static constexpr int kMaxMarcadores = 10;
    static constexpr int kCabeceras = 9;

    explicit CPaginaClasificacionInglesa(const CMiembrosPaginaIng& miembros);
    ~CPaginaClasificacionInglesa() override;

    bool Crear(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo) override;
    void PonerJornada(uint32_t jornada) override;
    CNXDate FechaJornada(uint32_t jornada) override;
    CNXDate FechaPorIndice(int i) override;
    void Estadisticas(uint16_t equipo, int tipo) override;

    // The table of the four divisions, and the row of a competition id (null for another).
    static const CMiembrosPaginaIng* Miembros(int32_t idCompeticion);
    static const CMiembrosPaginaIng kLigas[4];

    const CMiembrosPaginaIng& GetMiembros() const { return m_miembros; }
    CSelectorDia& Selector() { return m_SelectorDia; }
    CRORIridow& Ventana() { return m_Ventana; }
    CGFXButtonControl& Marcador(int i) { return m_Marcadores[i]; }
    CFilaClasificacion& Fila(int i) { return m_Filas[i]; }
    CGFXStaticControl& Cabecera(int i) { return m_Cabeceras[i]; }
    const CGFXSurface* Icono(EIconoZona z) const { return &m_Iconos[z]; }

private:
    CPremierBase* Liga() const;
    int NumFilas() const;
    // The Premier League's markers beside the order shown (one entry per row).
    void ColocarMarcadoresPremier(const uint16_t* orden, int n);
    bool CrearMarcador(CGFXButtonControl& m, int puesto, const char* texto, EIconoZona icono, uint32_t color,
                       bool margenCero);

    const CMiembrosPaginaIng& m_miembros;
    CSelectorDia m_SelectorDia;
    CRORIridow m_Ventana;
    CGFXButtonControl m_Marcadores[kMaxMarcadores];
    CGFXSurface m_Barras[kCabeceras];
    CGFXSurface m_BarraPosicionMascara, m_BarraPuntosMascara;
    CGFXSurface m_Iconos[kNumIconosZona];
    CGFXSurface m_IconosMascara[kNumIconosZona];
    CFilaClasificacionInglesa m_Filas[kMaxFilas];
    CGFXStaticControl m_Cabeceras[kCabeceras];
    int m_nFilasCreadas = 0;
};
