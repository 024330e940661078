// What a competition screen does with the pages a competition hands out: shows one at a time, keeps
// the page it shows, releases it, and probes whether a competition has a page for an entry.
#pragma once
#include <cstdint>

class CCompeticion;
class CGFXDialog;
class CPaginaBase;
class CPaginaCompeticion;

namespace PaginasPantalla {
// The index names a sub-competition of the competition (0 up to its group count). On an online
// client the three probes answer from the server's page records (false before they came).
bool IndiceValido(CCompeticion* competicion, int indice);
// Whether the competition hands out a page for the index (the page made and released at once).
bool TienePaginaResultados(CCompeticion* competicion, int indice);
bool TienePaginaClasificacion(CCompeticion* competicion, int indice);
// A results page exists for the index and answers that it can be opened now.
bool PuedeAbrirPaginaResultados(CCompeticion* competicion, int indice);
}  // namespace PaginasPantalla

// The page a results screen shows (control group 1).
class CPaginaResultadosMostrada {
public:
    static constexpr uint16_t kGrupo = 1;
    CPaginaResultadosMostrada() = default;
    CPaginaResultadosMostrada(const CPaginaResultadosMostrada&) = delete;
    CPaginaResultadosMostrada& operator=(const CPaginaResultadosMostrada&) = delete;
    ~CPaginaResultadosMostrada();

    // Releases the page held, then makes and opens the page of the index in `pantalla` for the club.
    // True when a page was made and opened; otherwise no page is held.
    bool Mostrar(CGFXDialog& pantalla, CCompeticion* competicion, int indice, uint16_t equipo);
    void Liberar();
    CPaginaCompeticion* Pagina() const { return m_pPagina; }

private:
    CPaginaCompeticion* m_pPagina = nullptr;
};

// The page a standings screen shows (control group 0): a page that cannot be built leaves the one
// shown before in place.
class CPaginaClasificacionMostrada {
public:
    static constexpr uint16_t kGrupo = 0;
    CPaginaClasificacionMostrada() = default;
    CPaginaClasificacionMostrada(const CPaginaClasificacionMostrada&) = delete;
    CPaginaClasificacionMostrada& operator=(const CPaginaClasificacionMostrada&) = delete;
    ~CPaginaClasificacionMostrada();

    bool Mostrar(CGFXDialog& pantalla, CCompeticion* competicion, int indice, uint16_t equipo);
    void Liberar();
    CPaginaBase* Pagina() const { return m_pPagina; }
    // The entry shown: -1 before any.
    int Indice() const { return m_nIndice; }

private:
    CPaginaBase* m_pPagina = nullptr;
    int m_nIndice = -1;
};
