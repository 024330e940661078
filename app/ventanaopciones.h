// The match options runner: shows the match-type page and the configuration page in turn on a
// match configuration record, keeps the record's state from before the visit unless the user
// accepts, and notes that the options were shown.
#pragma once
#include <cstdint>

#include "app/flujos.h"
#include "platform/lienzo/excepcion.h"

class COpcionesPartido;
class CRORIridow;

// Set to 1 at the end of every visit that had a record; the start of a 3D
// match clears it.
extern uint8_t OpcionesMostradas;
uint8_t* GetOpcionesMostradas();
// Nonzero while the live match is being played; the pages read it.
extern uint8_t PartidoEnCurso;

// The visit: 902 for a null record (nothing shown); 915 when accepted (the
// record keeps the pages' changes), which the match-type page's back (900)
// becomes when the user has changed an option in the visit and answers its
// question yes; otherwise the code that
// ended it (900, or a flow code, 20030 for any code a page threw other than 915
// and 5001 to 5003), with the record put back byte for byte as it was.
int EjecutarOpcionesPartido(CRORIridow* padre, COpcionesPartido* opciones);

// The question of the match-type page's back arrow when the user has changed an option in the
// visit: whether the changes are kept. A player who changed an option and went back expects it kept, and NO is
// the one way to drop them; no answer (messages are off) keeps them too.
bool ConservarCambiosOpciones();

// Gives a made page the record, builds it with the parent (a page of the options takes its working
// copy as built, TomarInicial, to tell the user's changes from it), shows it and runs it modally: the
// page's result, or, when a CGFXException is thrown on the way, the caught code by the catch
// rule. Making the page is the caller's, so that each caller keeps its own answer to a failed
// allocation.
template <class Pagina>
int EjecutarPaginaOpciones(Pagina& pagina, CRORIridow* padre, COpcionesPartido* opciones)
{
    try {
        pagina.PonerOpciones(opciones);
        pagina.Crear(padre);
        if constexpr (requires { pagina.TomarInicial(); })
            pagina.TomarInicial();
        pagina.Show();
        return pagina.RunModal();
    } catch (const CGFXException& e) {
        return CodigoCapturado(e.GetCode());
    }
}
