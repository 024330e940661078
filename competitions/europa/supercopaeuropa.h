// CSupercopaEuropa: the European super cup (id 5003): one match on a fixed date between the UEFA
// cup's winner at home and the champions' cup's winner, at a neutral ground drawn among the
// European clubs' stadiums with room for 60,000, decided on the day with a golden goal.
#pragma once
#include <cstdint>

#include "competitions/europa/partidounico.h"

class CSupercopaEuropa : public CCopaPartidoUnico {
public:
    static constexpr int32_t kId = 5003;
    static constexpr uint16_t kEstadioInicial = 505;
    static constexpr int32_t kAforoMinimo = 60000;
    static constexpr uint32_t kAvisoPerdedor = 1187;
    static const CDatosPartidoUnico kDatos;

    CSupercopaEuropa();

    uint16_t GetCampeonCopaEuropa() const { return m_nPrimero; }
    uint16_t GetCampeonUEFA() const { return m_nSegundo; }
    uint16_t GetEstadio() const { return m_nEstadio; }
    // A European club's stadium with room for the minimum, drawn at random; when no club has one,
    // the largest of them (0 without European clubs: the season change then keeps the match at the
    // UEFA cup winner's ground, or where it was).
    static uint16_t SortearEstadio();

    bool ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar) override;
    uint16_t GetEquipo(int indice) override;
    bool Guardar(CNXOutputStream& fichero) override;
    bool Cargar(CNXInputStream& fichero) override;
    bool LeerActualizacion() override;
    void AlExpulsar(CJugador* pJugador) override;
    void AlLesionar(CJugador* pJugador) override;
    void AlAmonestacionesPartido(CJugador* pJugador, int amonestaciones, int32_t nIgnorado) override;

    uint16_t m_nEstadio = kEstadioInicial;
    // The match of this edition has been settled (its play pass done, or read back played).
    bool m_bResuelta = false;

protected:
    bool BuscarFinalistas(uint16_t& campeonLiga, uint16_t& equipoCopa) override;
    // Its new edition also draws its ground and is not settled yet; its champion and runner-up
    // stay as the last edition left them until it is.
    void EmpezarEdicion(uint16_t campeonUEFA, uint16_t campeonCopaEuropa) override;

private:
    // The record for both directions (CEscrituraCompeticion, CLecturaCompeticion): its tag, the
    // two clubs, the ground, the match, its date, the champion and the runner-up.
    template <class Paso>
    void CamposRegistro(Paso r);
};
