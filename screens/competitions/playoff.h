// The pages of the play-offs that end a league's season, opened from the league's results page: the
// promotion play-offs of the English divisions and the Serie C1 (two-legged semi-finals and a
// one-match final, CVentanaPlayOff) and the second division B's relegation play-off (two rounds of
// two-legged ties, the loser of the second relegated, CVentanaPlayOffDescenso). Both are round pages
// under the cups' round header.
#pragma once
#include <cstdint>

#include "screens/competitions/cups/paginacopa.h"

class CPartido;

// What a page reads of a league's promotion play-off.
struct CRegistrosPlayOff {
    int estado = 0;  // 0 none, 1 under way, 2 both finalists known, 3 final played
    CPartido* semi[2][2] = {};  // [semi-final][leg]
    CPartido* final = nullptr;
};

// One league of the promotion play-off pages.
struct CMiembroPlayOff {
    int32_t idLiga;
    const char* etiqueta;
    CConfigCabeceraRondas cabecera;
    bool filaPorSemifinal;  // a row per semi-final with its legs across (else a row per leg)
    bool tituloLiga;        // the header's title is the league's name in capitals
    // Fills the records of the league's play-off; false when the competition is not of this member.
    bool (*leer)(CCompeticion* liga, CRegistrosPlayOff& r);
};

class CVentanaPlayOff : public CVentanaResultadosCopa {
public:
    static const CMiembroPlayOff kMiembros[4];
    static const CMiembroPlayOff* Miembro(int32_t idLiga);

    explicit CVentanaPlayOff(const CMiembroPlayOff& miembro);
    // The header and the view of the play-off's state: the semi-finals while the finalists are not
    // known, the final from then on; the Serie C1's title is its name.
    bool Abrir(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo) override;
    const CMiembroPlayOff& GetMiembro() const { return m_miembro; }

protected:
    bool TomarCopa(CCompeticion* competicion) override;
    int Fase() const override;
    int FaseInactiva() const override { return 0; }
    void ConstruirRonda(int r) override;

private:
    const CMiembroPlayOff& m_miembro;
    CCompeticion* m_pLiga = nullptr;
};

// The second division B's relegation play-off: round 0 the two first ties with the two teams that
// meet again, round 1 the losers' tie with the relegated team.
class CVentanaPlayOffDescenso : public CVentanaResultadosCopa {
public:
    static const CConfigCabeceraRondas kCabecera;

    CVentanaPlayOffDescenso();
    // The header, titled with the league's name and the play-offs', on round 1 once its teams are known.
    bool Abrir(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo) override;

protected:
    bool TomarCopa(CCompeticion* competicion) override;
    int Fase() const override;
    int FaseInactiva() const override { return -1; }
    void ConstruirRonda(int r) override;

private:
    class CLiga2B* m_pLiga = nullptr;
};

namespace PaginasPlayOff {
// The page of a league's play-off, for the results page's view button: the promotion play-off of an
// English division or the Serie C1, the second division B's relegation play-off.
CPaginaCompeticion* CrearIngles(int32_t idLiga);
CPaginaCompeticion* CrearSerieC1();
CPaginaCompeticion* CrearDescenso2B();
}  // namespace PaginasPlayOff
