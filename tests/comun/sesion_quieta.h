// An online session for the screens' tests: whole, alive, one local user and no events; it
// answers every wait at once and asks nothing of anyone. A test overrides what it watches.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/pantallasonline.h"

class CSesionQuieta : public CSesionPantallasOnline {
public:
    void Procesar() override {}
    bool ActualizarColaEventos() override { return false; }
    int GetNumEventos() const override { return 0; }
    CEventoPantallaOnline CopiarPrimerEvento() const override { return {}; }
    void PonerPantallaPrimerEvento(int, int) override {}
    int IdJugadorLocal() const override { return 1; }
    std::string NombreUsuario(int) const override { return ""; }
    int IdPorNombre(const std::string&) const override { return kUsuarioNulo; }
    bool ExisteNombre(const std::string&, uint32_t&) const override { return false; }
    CProximoPartidoOnline ProximoPartido() const override { return {}; }
    bool Completa() const override { return true; }
    bool DatosCambiados() const override { return false; }
    bool ConexionViva() const override { return true; }
    void EsperarDatos() override {}
    void EsperarEstadoBD() override {}
    bool LiberarGruposDatos() override { return true; }
    void PedirGrupoDatos(int, const std::vector<CPeticionDatoOnline>&) override {}
};
