// What the two progress charts (968 and 969) share: the competition and part they open on, up to four
// series, each a club with its crest, its drop-down of the part's other clubs and its caption, drawn in
// the series' colour over the chart picture.
#pragma once
#include <cstdint>

#include "app/botones.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/competitions/info/equipossinserie.h"
#include "screens/competitions/info/pantallaselector.h"
#include "screens/pasoscomunes.h"

class CCompeticion;
class CEquipo;

class CPantallaProgreso : public CPantallaCompSelector {
public:
    static constexpr int kSeries = 4;
    // The lines' colours, series 0 to 3.
    static const uint32_t kColoresSerie[kSeries];
    // The key beside a series' crest: a stroke this long in the series' colour.
    static constexpr int kLargoClave = 22;

    // The rim of series a's strokes: black or white, whichever stands farther from the series' own
    // colour, so that the white and the cyan lines read on the charts' light bands as the black one
    // does on their dark ones.
    static CColor BordeSerie(int a);
    // A stroke of series a between two points over its rim, one pixel wide on either side.
    static void TrazoSerie(CGFXDrawContext& dc, int a, const CPunto& desde, const CPunto& hasta);
    // A point of series a (a club's only place): a mark of 5 by 5 pixels inside its rim.
    static void PuntoSerie(CGFXDrawContext& dc, int a, const CPunto& p);
    // Where series a's key stands: right of its crest, at the crest's middle height; empty while the
    // series shows no club with a crest.
    CRectangulo ClaveSerie(int a) const;
    // Every series' key, so that a line is told by its club.
    void DibujarClaves(CGFXDrawContext& dc) const;

    ~CPantallaProgreso() override;
    // Fills a series with a team (0: none) and rebuilds its crest, drop-down and caption.
    virtual void PonerSerie(int serie, uint16_t equipo) = 0;
    virtual uint16_t EquipoSerie(int serie) const = 0;
    // A club chosen in drop-down `id` - 1: that series shows it and every other series is rebuilt, so
    // that the drop-downs leave out the clubs on show.
    void OnEquipo(CRORIridow* control);

    CBotonKlb& Desplegable(int serie) { return m_aDesplegables[serie]; }
    CGFXStaticControl& Rotulo(int serie) { return m_aRotulos[serie]; }
    const CRORIridow& Escudo(int serie) const { return m_aEscudos[serie]; }
    int32_t GetCompeticion() const { return m_nCompeticion; }
    int GetGrupo() const { return m_nGrupo; }

protected:
    // The start of Init: the base screen with its help page and title, the handed-on value kept, and
    // the competition and part it names; false when the screen cannot be built or no league part is
    // named. `idEquipo` is the team's id, or 0 when the part does not hold it.
    bool EmpezarGrafico(CRORIridow* padre, CEquipo* equipo, int valor, int idPantalla, const char* ayuda,
                        const char* titulo, uint16_t& idEquipo);
    // Whether a series may take the club chosen for it (the series stays as it is otherwise).
    virtual bool PuedeCambiarSerie(uint16_t) { return true; }
    CCompeticion* Competicion() const;
    // The drop-downs' bar pictures.
    void CargarBarras();
    // Series a's crest of club e (none without one): at `pos`, its centre or its top left corner.
    void PonerEscudo(int a, CEquipo* e, const CPunto& pos, bool centrado);
    // Series a's drop-down at `pos` with its click area, on the pictures given: the part's clubs that
    // no series shows.
    template <class Series>
    void PonerDesplegable(int a, const CPunto& pos, const CRectangulo& area, CGFXSurface& off, CGFXSurface& on,
                          CGFXSurface& alfa, const Series& series)
    {
        CBotonKlb& d = m_aDesplegables[a];
        d.Close();
        d.BorrarOpciones();
        const CTamano tam = off.IsEmpty() ? CTamano(118, 17) : off.Size();
        if (d.CrearConArea(this, CRectangulo(pos, tam), "", area)) {
            d.SetId(static_cast<uint32_t>(a + 1));
            PonerImagenesBoton(d, off, SiHay(alfa), on, SiHay(alfa));
            OfrecerEquiposSinSerie(d, a + 1, Competicion(), m_nGrupo, series, EquiposJuego());
        }
    }
    // Series a's caption in `rc`: the club's short name, or the invitation to compare.
    void PonerRotulo(int a, CEquipo* e, const CRectangulo& rc);
    static CListaEquipos* EquiposJuego();

    int32_t m_nCompeticion = 0;
    int m_nGrupo = 0;
    CGFXSurface m_Grafico;
    CRORIridow m_aEscudos[kSeries];
    CBotonKlb m_aDesplegables[kSeries];
    CGFXStaticControl m_aRotulos[kSeries];
    CGFXSurface m_BarraOff, m_BarraOn, m_BarraAlfa;
};
