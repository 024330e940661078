// CVentanaTorneoCuatro: the results page of the summer tournaments of four clubs (two semi-finals, the
// third-place match and the final), one round at a time under the round header: the semi-finals with
// the finalists' cards, the third-place panel, the final with its winner and trophy. One page, a row of
// its member table per tournament.
#pragma once
#include <cstdint>

#include "platform/lienzo/gfx/control.h"
#include "screens/competitions/cups/paginacopa.h"
#include "screens/competitions/widgets/cajapartido.h"

class CPartido;
class CTorneoCuatro;

// The third-place match: the caption, the stadium, both clubs with their badges, flags and goals.
class CPanelTercerPuesto : public CPanelPartido {
public:
    // The 338 x 168 panel at (x, y) of the parent; false when it cannot be created.
    bool Crear(CRORIridow* padre, int x, int y);
    // The match's clubs (an unknown or missing club shows nothing), its goals when asked, the caption and
    // the stadium's name; a null match empties the clubs.
    void PonerPartido(const CPartido* partido, const char* titulo, const char* estadio, bool mostrarGoles);
    void Close() override;

    CGFXStaticControl& Estadio() { return m_linea; }
    CGFXStaticControl& CabeceraEstadio() { return m_cabeceraEstadio; }
    CRORIridow& EscudoGrande(int lado) { return m_aEscudosGrandes[lado & 1]; }
    CRORIridow& Bandera(int lado) { return m_aBanderas[lado & 1]; }

private:
    void PonerLado(int lado, uint16_t equipo, unsigned goles, bool mostrarGoles) override;

    // Written straight onto the page's background, which is dark on the third place's view: black
    // where it reads there, else white.
    CEtiquetaSobreFondo m_cabeceraEstadio;
    CRORIridow m_aBanderas[2];
    CRORIridow m_aEscudosGrandes[2];
};

struct CMiembroTorneoCuatro {
    int32_t idTorneo;
    const char* etiqueta;
    CConfigCabeceraRondas cabecera;
};

class CVentanaTorneoCuatro : public CVentanaResultadosCopa {
public:
    static const CMiembroTorneoCuatro kMiembros[4];
    static const CMiembroTorneoCuatro* Miembro(int32_t idTorneo);

    explicit CVentanaTorneoCuatro(const CMiembroTorneoCuatro& miembro);
    // Opens on the final once the semi-finals are played, else on the semi-finals while their clubs are
    // known; otherwise only the header shows, with no round name.
    bool Abrir(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo) override;
    CPanelTercerPuesto& TercerPuesto() { return m_tercero; }
    // The final's heading over its box, as the third place's panel has its own.
    CGFXStaticControl& TituloFinal() { return m_tituloFinal; }

    // Puts a page of each entry's competition into the table of page makers.
    static void Instalar();

protected:
    bool TomarCopa(CCompeticion* competicion) override;
    // -1 a semi-final's club missing, 0 the semi-finals to play, 2 both played.
    int Fase() const override;
    int FaseInactiva() const override { return -1; }
    void ConstruirRonda(int r) override;
    void CerrarPropios() override;
    int PropiosAbiertos() const override
    {
        return (m_tercero.IsCreated() ? 1 : 0) + (m_tituloFinal.IsCreated() ? 1 : 0);
    }

private:
    const CMiembroTorneoCuatro& m_miembro;
    CTorneoCuatro* m_pTorneo = nullptr;
    CPanelTercerPuesto m_tercero;
    CGFXStaticControl m_tituloFinal;
};
