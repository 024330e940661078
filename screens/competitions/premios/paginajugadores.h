// CPaginaJugadoresAnio: the players award page (screen 948): for the division chosen in its
// selector, one row per club with the club's player of the month or of the year.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/klbgfxdialog.h"
#include "app/selectores.h"
#include "competitions/premiosganadores.h"
#include "screens/mapamensajes.h"

// A row of the players page: its picture, the player and his club.
class CFilaJugadorPremio : public CRORIridow {
public:
    uint16_t m_nJugador = 0;
    CGFXSurface m_Imagen, m_Alfa;
    // The picture of row i of n (the top row, the last one, the others by their parity) and its mask
    // ("" for none).
    static std::string ImagenFila(int i, int n);
    static std::string MascaraFila(int i, int n);
    void PaintWindow(CGFXDrawContext& dc) override;
};

class CPaginaJugadoresAnio : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 948;
    static constexpr int kPrimeraYFila = 131;
    static constexpr int kAltoFila = 18;

    ~CPaginaJugadoresAnio() override;
    // The players of a month (1..12; 0 the year), on the main window. The award list of an online
    // client is taken over. False when no human manager's country qualifies or the screen cannot be
    // built.
    bool Crear(int mes, int ano, CListaPremios premios);
    // The players of the year (the screen's own creation).
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;

    // The selector's choice (command 1): the division's rows.
    void CambiarDivision(CRORIridow* control = nullptr);
    bool CambiarDivisionMes(int32_t competicion, int sub);
    bool CambiarDivisionAnio(int32_t competicion, int sub);
    void OnElegirPais(CRORIridow* control);
    void OnElegirDivision(CRORIridow* control);

    int GetMes() const { return m_nMes; }
    int32_t GetCompeticion() const { return m_nCompeticion; }
    int GetNumFilas() const { return static_cast<int>(m_aFilas.size()); }
    CFilaJugadorPremio& Fila(int i) { return *m_aFilas[static_cast<size_t>(i)]; }
    CControlPaisDiv& Selector() { return m_Selector; }
    const CGFXStaticControl& Division() const { return m_Division; }
    CGFXStaticControl& CabeceraEquipo() { return m_CabeceraEquipo; }
    CGFXStaticControl& CabeceraJugador() { return m_CabeceraJugador; }

    GFXW_MAPA_MENSAJES();

private:
    bool CrearPagina(CRORIridow* padre, int mes, int ano, const char* ayuda);
    bool CambiarDivisionFilas(int32_t competicion, int sub, bool anio);
    void BorrarFilas();

    CControlPaisDiv m_Selector;
    CGFXStaticControl m_Division, m_CabeceraJugador, m_CabeceraEquipo, m_Titulo;
    int m_nMes = 0;
    int m_nAno = 0;
    int32_t m_nCompeticion = 0xFFFF;  // nothing chosen yet
    int m_nSub = 0;
    bool m_bConLista = false;
    CListaPremios m_Premios;
    std::vector<std::unique_ptr<CFilaJugadorPremio>> m_aFilas;
};
