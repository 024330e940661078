// The new-game screens' side of an online game's club choice: while one of these lives, the
// screens ask its session for the server's clubs and send their requests through it.
#pragma once
#include "app/widgetsseleccion.h"

class CPartidaOnline;

class CSeleccionPartidaOnline : public CSesionSeleccion {
public:
    // Installs itself as the screens' session; the one installed before comes back at its end.
    explicit CSeleccionPartidaOnline(CPartidaOnline& partida);
    ~CSeleccionPartidaOnline() override;
    CSeleccionPartidaOnline(const CSeleccionPartidaOnline&) = delete;
    CSeleccionPartidaOnline& operator=(const CSeleccionPartidaOnline&) = delete;

    void Procesar() override;
    void PedirInfoSeleccionEquipo() override;
    bool TieneInfoSeleccionEquipo() override;
    int NumEntradasSeleccion(int pais) override;
    uint32_t EntradaSeleccion(int pais, int i) override;
    int NumValoresSeleccion(uint32_t competicion, int grupo) override;
    uint32_t ValorSeleccion(uint32_t competicion, int grupo, int i) override;
    int EstadoEquipoSeleccion(uint32_t equipo) override;
    bool BuscarUsuario(uint32_t equipo) override;
    bool ElegirEquipo(uint32_t equipo, const char* nombre, int segundos) override;
    bool FlagEleccion(int i) override;
    ERechazoEleccion RechazoEleccion() override;
    void BorrarJugador(uint32_t equipo, int segundos) override;
    void PedirEntrarEnTemporada() override;

private:
    CPartidaOnline& m_Partida;
    CSesionSeleccion* m_pAnterior;
};
