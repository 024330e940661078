// The national Italian divisions' shared answers: the deciding matches, the league group and the
// relegated clubs.
#include "competitions/italia/serienacional.h"

#include "core/registroflujo.h"

CSerieNacional::CSerieNacional(int32_t id) : CSerieXBase(id)
{
    m_nNumDesempates = 3;
}

CSerieNacional::~CSerieNacional()
{
    // By now the derived division is already destroyed, so virtual calls made from here reach this
    // class's level at most, not a division's own override.
    PrepararTemporada(true);
}

bool CSerieNacional::EsLiga(int)
{
    return true;
}

// The type of r picks the CamposPropios overload: the const one when writing, the other when
// reading. The order of these calls is the order on disk, so a step moved here moves for saving
// and loading alike.
template <class Paso>
void CSerieNacional::CamposRegistro(Paso r)
{
    CamposCabeceraLiga(r, Etiqueta(), 6, kEtiquetaBase);
    CamposPropios(r);
    r.Desempates(m_aDesempates, 3);
}

bool CSerieNacional::Guardar(CNXOutputStream& f)
{
    return IntentarRegistro(f, [&] { CamposRegistro(CEscrituraCompeticion(f)); });
}

bool CSerieNacional::Cargar(CNXInputStream& f)
{
    return IntentarRegistro(f, [&] { CamposRegistro(CLecturaCompeticion(f)); });
}

bool CSerieNacional::EsDescendido(uint32_t equipo) const
{
    // A slot of m_anDescendidos not yet filled holds 0, so without the first test team 0 would
    // count as relegated.
    return equipo && EnLista(static_cast<uint16_t>(equipo), m_anDescendidos, 4);
}

bool CSerieNacional::DecidirDescendidos(const CNXDate& fecha, bool preparar, int minimo, int desempate,
                                        int32_t aforo)
{
    CListaIdsEquipo t;
    // False here means the table is not ready, and m_anDescendidos keeps what it held; a caller
    // can't tell this from a day without a decider.
    if (!TablaFinalCompleta(t, minimo))
        return false;
    return DecidirDescensos(desempate, aforo, t, t.GetNum(), fecha, preparar, m_anDescendidos);
}

void CSerieNacional::AlJugarDesempate(int i, bool preparar)
{
    // A preparing pass leaves the state as it was; only the playing pass records the kind of
    // decider.
    if (!preparar)
        m_nEstadoDesempate = EstadoDesempate(i);
}

void CSerieNacional::GetDescendidosSerie(uint16_t (&equipos)[4])
{
    for (int i = 0; i < 4; ++i)
        equipos[i] = m_anDescendidos[i];
}

void CSerieNacional::GetDescendidos(CListaIdsEquipo& lista)
{
    ListaDeIds(lista, m_anDescendidos);
}
