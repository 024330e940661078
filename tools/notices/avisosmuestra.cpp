// The sample world's notice templates and their file.
#include "tools/notices/avisosmuestra.h"

#include <algorithm>
#include <filesystem>
#include <vector>
#include <string>

#include "core/aviso.h"
#include "core/plantillasavisos.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/win/rutas.h"
#include "texts/tablas.h"
#include "tools/notices/avisosidiomas.h"

namespace {

// Queues: 0 coaches, 1 doctor, 2 psychologist, 3 board, 4 secretary, 5 youth
// coach, 6 scout, 7 groundsman, 8 assistant. Kind 3 marks the economy's
// reminders, which automatic finances and the coach-only mode silence.
// Categories: the notice screens list 0 to 2 (club/listaavisos.h), so every
// notice the game files is in one of them: 1 the club's own affairs, 2 the
// market's. The hub's dismissals keep 3 (shown as it opens, never filed) and
// the answers' texts 9.
struct CMuestra {
    unsigned m_nTipo;
    unsigned char m_nCategoria, m_nPrioridad, m_nCola, m_nClase, m_nNivel;
    const char* m_pszTexto;
    const char* m_pszTexto2;  // a second variant, or null
};

const CMuestra kMuestras[] = {
    {1006, 1, 3, 7, 3, 1, "El césped del estadio está destrozado; lo estamos replantando.", nullptr},
    {1007, 1, 2, 3, 0, 1, "Las obras de las gradas han terminado.", "Ya están listas las nuevas gradas."},
    {1008, 1, 2, 3, 0, 1, "La ampliación del estadio está terminada.", nullptr},
    {1009, 1, 2, 3, 0, 1, "Los nuevos servicios del estadio ya funcionan.", nullptr},
    {1010, 1, 2, 3, 0, 1, "Las nuevas instalaciones del estadio están terminadas.", nullptr},
    {1011, 1, 5, 3, 3, 0, "Llevamos {D1} semanas con la caja en números rojos.", nullptr},
    // The board's dismissals (shown by the hub as it opens, never filed): money, results, squad.
    {1012, 3, 6, 3, 0, 0, "La directiva ha perdido la confianza en ti y ha decidido destituirte. Estás despedido.",
     nullptr},
    {1014, 3, 6, 3, 0, 0, "La afición ha perdido la paciencia con los resultados y la directiva te destituye. "
                          "Estás despedido.", nullptr},
    {1015, 3, 6, 3, 0, 0, "Con menos de 16 jugadores en la plantilla el equipo no puede competir: la directiva te "
                          "destituye. Estás despedido.", nullptr},
    // A youth player in youth training who has his skills back, ready for the first team.
    {1025, 2, 3, 5, 0, 1, "{NJ} ha recuperado sus cualidades y ya puede subir al primer equipo.", nullptr},
    {1026, 1, 3, 0, 0, 2, "Tenemos lesionados, sancionados y convocados esta semana.", nullptr},
    {1036, 1, 3, 1, 0, 1, "{NJ} estará {D1} {S2} de baja por {S3}.", nullptr},
    // The end of the technical secretary's and of the youth scout's searches, with players found or none.
    {1039, 2, 3, 4, 0, 1, "El secretario técnico ha encontrado jugadores que cumplen tus criterios.", nullptr},
    {1040, 2, 3, 6, 0, 1, "El ojeador ha encontrado jóvenes promesas para el club.", nullptr},
    {1041, 2, 2, 4, 0, 2, "El secretario técnico no ha encontrado ningún jugador con esos criterios.", nullptr},
    {1042, 2, 2, 6, 0, 2, "El ojeador no ha encontrado jóvenes con esas características.", nullptr},
    {1044, 2, 4, 4, 0, 1, "{LE} ha hecho una oferta por {NJ}.", nullptr},
    {1052, 1, 1, 3, 3, 2, "Convendría contratar un psicólogo para la plantilla.", nullptr},
    {1054, 1, 1, 3, 3, 2, "Necesitamos un encargado del campo.", nullptr},
    {1056, 1, 2, 1, 3, 2, "{NJ} lleva muchas semanas lesionado y no tiene seguro.", nullptr},
    {1060, 1, 4, 3, 3, 1, "La caja ha bajado mucho en las últimas cinco semanas.", nullptr},
    {1067, 1, 1, 3, 3, 2, "Un observador nos ayudaría a conocer a los rivales.", nullptr},
    {1086, 1, 2, 7, 3, 2, "El césped está en mal estado y no hay quien lo cuide.", nullptr},
    {1087, 1, 1, 3, 0, 2, "Bienvenido al club. Contrata a tus empleados cuanto antes.", nullptr},
    {1088, 1, 1, 3, 3, 2, "Revisa el estado de las cuentas del club.", nullptr},
    {1089, 1, 1, 3, 0, 2, "Prepara la plantilla para la temporada.", nullptr},
    {1090, 1, 1, 3, 0, 2, "Los aficionados esperan mucho de esta temporada.", nullptr},
    {1091, 1, 2, 0, 0, 2, "Hay varios jugadores lesionados.", nullptr},
    {1092, 1, 2, 0, 0, 2, "Hay varios jugadores que no podrán jugar.", nullptr},
    {1093, 1, 2, 0, 0, 2, "Varios jugadores están convocados con su selección.", nullptr},
    {1094, 1, 2, 0, 0, 2, "{NJ} está lesionado: {S2}.", nullptr},
    {1095, 1, 2, 0, 0, 2, "{NJ} no podrá jugar en {D1} partido{S2}.", nullptr},
    {1096, 1, 2, 0, 0, 2, "{NJ} está convocado con su selección.", nullptr},
    {1103, 2, 1, 4, 0, 2, "Seguimos observando a {NJ}.", nullptr},
    {1104, 2, 1, 4, 0, 2, "Seguimos negociando por {NJ}.", nullptr},
    {1114, 1, 4, 3, 3, 1, "La caja del club está en números rojos.", nullptr},
    {1127, 2, 3, 4, 0, 1, "La negociación por {NJ} ha terminado.", nullptr},
    {1149, 1, 2, 0, 0, 2, "{NJ} está sancionado {D1} partido{S2}.", nullptr},
    {1150, 1, 2, 0, 0, 2, "{NJ} tiene un problema personal.", nullptr},
    {1154, 1, 1, 3, 0, 2, "Puedes gestionar tú mismo las vallas publicitarias.", nullptr},
    {1155, 2, 3, 4, 0, 1, "{LE} ha mejorado su oferta por {NJ}.", nullptr},
    {1156, 1, 2, 3, 3, 2, "Se han agotado los {S2} de la tienda.", nullptr},
    {1157, 1, 1, 3, 3, 2, "La tienda del club no tiene género: haz un pedido.", nullptr},
    {1159, 1, 2, 3, 3, 2, "Una prima por ganar animaría a los jugadores.", nullptr},
    {1162, 1, 1, 3, 0, 2, "Empieza una nueva temporada: revisa tus empleados.", nullptr},
    {1165, 1, 2, 0, 0, 2, "Hay jugadores con problemas esta semana.", nullptr},
    {1167, 1, 2, 3, 3, 2, "Quedan {S3} unidades de {S2} en la tienda.", nullptr},
    {1180, 1, 2, 0, 0, 2, "Revisa la alineación antes del partido.", nullptr},
    // An online game's server fielded its own line-up for the club, whose own was not valid: the
    // match's day (text 1), month (text 2) and year; it waits for a user who was away.
    {1530, 1, 5, 0, 0, 0, "Tu alineación para el partido del {S2} de {S3} de {D1} no era válida: el servidor "
                          "jugó con su alineación automática.", nullptr},
    // The same, naming a starter of the owner's eleven who could not play by the match (an illness
    // its preparation drew after her answer): the man, the match's day, month and year.
    {1532, 1, 5, 0, 0, 0, "{NJ}, de tu once, no podía jugar el partido del {S2} de {S3} de {D1}: el servidor "
                          "jugó con su alineación automática.", nullptr},
    // An online game's server played a date for the club without its owner, who left the game with
    // that date open: its day (text 1), month (text 2) and year; it waits for her return.
    {1531, 1, 5, 0, 0, 0, "Dejaste la partida con la fecha del {S2} de {S3} de {D1} abierta: el servidor la jugó "
                          "sin ti, con tu club como lo dejaste.", nullptr},
    {1200, 1, 2, 3, 3, 2, "{S2} caducan la semana que viene.", nullptr},
    {1201, 1, 2, 3, 3, 2, "{S2} se han agotado en los bares del estadio.", nullptr},
    {1202, 1, 2, 3, 3, 2, "Han caducado {S2} por valor de {S3}.", nullptr},
    {1513, 1, 2, 0, 0, 2, "{NJ} está sobrecargado de entrenamientos.", nullptr},
    {1514, 1, 3, 0, 0, 1, "La plantilla no entrena nada esta semana.", nullptr},
    {1515, 1, 2, 0, 0, 2, "Hay muchos jugadores sin entrenamiento asignado.", nullptr},
    {1516, 1, 2, 0, 0, 2, "Varios jugadores están sobrecargados de entrenamientos.", nullptr},
    {1517, 1, 4, 1, 0, 1, "{NJ} se ha lesionado por exceso de entrenamiento.", nullptr},
    // The board's warning in career mode after two and after four league matchdays in a row short of
    // the season's objective (six dismiss the manager): level 0, like the confidences' warnings.
    {1013, 1, 5, 3, 0, 0, "La directiva está preocupada: el equipo no va camino de cumplir el objetivo de la "
                          "temporada. Si no mejora, tu puesto corre peligro.", nullptr},
    // The board's warnings while a confidence is low: in a category that the board's tab lists, and
    // of level 0, filed whatever notice level the options ask for (they come before a dismissal).
    {1521, 1, 5, 3, 0, 0, "La afición está descontenta con tu trabajo. Si no mejoran los resultados, la directiva "
                          "tomará medidas.", nullptr},
    {1522, 1, 5, 3, 0, 0, "La directiva está descontenta con tu trabajo. Tu puesto corre peligro.", nullptr},
    // The sponsors' offers for the shirt: the club's own office files it, naming no club.
    {1527, 1, 3, 3, 3, 1, "Varias marcas quieren patrocinar nuestra camiseta.", nullptr},
    {3002, 1, 4, 1, 0, 1, "{NJ} estará {D1} {S2} de baja por {S3}.", nullptr},
    {3004, 1, 4, 1, 0, 1, "{NJ} sufre una lesión grave: {S3}.", nullptr},
    // The doctor's notice of an injury that is not serious (the serious one is 3004).
    {3005, 1, 3, 1, 0, 1, "{NJ} estará {D1} {S2} de baja por {S3}.", nullptr},
    // The fines of a home match whose stadium falls short of one of the competition's five
    // requirements: the amount and the competition.
    {1068, 1, 4, 3, 0, 0, "El estadio no cumple los requisitos de {S3}: nos han multado con {S2}.", nullptr},
    {1069, 1, 4, 3, 0, 0, "El estadio no cumple los requisitos de {S3}: nos han multado con {S2}.", nullptr},
    {1070, 1, 4, 3, 0, 0, "El estadio no cumple los requisitos de {S3}: nos han multado con {S2}.", nullptr},
    {1071, 1, 4, 3, 0, 0, "El estadio no cumple los requisitos de {S3}: nos han multado con {S2}.", nullptr},
    {1072, 1, 4, 3, 0, 0, "El estadio no cumple los requisitos de {S3}: nos han multado con {S2}.", nullptr},
    {5000, 1, 4, 3, 3, 1, "Puedes pedir un crédito para salir de los números rojos.", nullptr},
    {5001, 1, 6, 3, 0, 0, "La directiva está muy preocupada por la deuda del club.", nullptr},
    {6005, 2, 2, 4, 0, 2, "Hay novedades sobre {NJ} {DE}.", nullptr},
    {9009, 2, 3, 4, 0, 1, "{LE} ha retirado su oferta por {NJ}.", nullptr},
    // The road of a transfer, filed with the secretary: the holding club's answer to the fee, an offer that
    // cannot go on, the player's answer to the terms (the same for his own club's renewal), the exchange
    // players, the transfer settled for each club, and a contract ended by one of its clauses.
    {1020, 2, 3, 4, 0, 1, "{NJ} ha rechazado la oferta que le ha hecho {LE}.", nullptr},
    {1022, 2, 3, 4, 0, 1, "{NJ} no quiere renovar su contrato.", nullptr},
    {1027, 2, 3, 4, 0, 1, "{NJ} es nuestro: el traspaso desde {LE} está cerrado.", nullptr},
    {1028, 2, 3, 4, 0, 1, "{NJ} llegará libre desde {LE} cuando acabe su contrato.", nullptr},
    {1029, 2, 3, 4, 0, 1, "{NJ} ficha por nosotros como jugador libre.", nullptr},
    {1030, 2, 3, 4, 0, 1, "{NJ} ficha por nosotros.", nullptr},
    {1031, 2, 3, 4, 0, 1, "{LE} ficha a {NJ}, que deja nuestro club.", nullptr},
    {1032, 2, 3, 4, 0, 1, "{LE} fichará a {NJ} cuando acabe su contrato.", nullptr},
    {1033, 2, 3, 4, 0, 1, "{NJ} ha renovado su contrato.", nullptr},
    {1035, 2, 3, 4, 0, 1, "El contrato de {NJ} termina: el descenso lo deja libre.", nullptr},
    {1038, 2, 3, 4, 0, 1, "{NJ} deja el club y queda libre.", nullptr},
    {1098, 2, 3, 4, 0, 1, "{LE} ha aceptado nuestra oferta por {NJ}.", nullptr},
    {1099, 2, 3, 4, 0, 1, "{NJ} ya ha firmado con otro club.", nullptr},
    {1102, 2, 3, 4, 0, 1, "{NJ} acepta nuestras condiciones.", nullptr},
    {1119, 2, 3, 4, 0, 1, "{LE} no vende a {NJ}: habría que pagar su cláusula de rescisión.", nullptr},
    {1120, 2, 3, 4, 0, 1, "{LE} rechaza nuestra oferta por {NJ}, aunque no anda lejos de lo que pide.", nullptr},
    {1121, 2, 3, 4, 0, 1, "{LE} rechaza nuestra oferta por {NJ}: le parece muy baja.", nullptr},
    {1132, 2, 3, 4, 0, 1, "{NJ} está cedido y no puede entrar en la operación por {S2}.", nullptr},
    {1133, 2, 3, 4, 0, 1, "{LE} se queda con {S2} en el traspaso de {NJ}.", nullptr},
    {1134, 2, 3, 4, 0, 1, "{LE} se queda con {S2} y {S3} en el traspaso de {NJ}.", nullptr},
    {1168, 2, 3, 4, 0, 1, "{NJ} está a punto de retirarse: la negociación termina aquí.", nullptr},
    {1169, 2, 3, 4, 0, 1, "Su club tiene muy pocos jugadores: con {NJ} solo negociará su renovación.", nullptr},
    {1170, 2, 3, 4, 0, 1, "{NJ} ha aceptado la oferta que le ha hecho {LE}.", nullptr},
    {1178, 2, 3, 4, 0, 1, "{NJ} no quiere fichar por {LE} en la operación por {S2}.", nullptr},
    {1179, 2, 3, 4, 0, 1, "{NJ} ya no es de nuestro club y no puede entrar en la operación por {S2}.", nullptr},
    {1197, 2, 3, 4, 0, 1, "No podemos fichar a {NJ}: ya tenemos todos los extranjeros permitidos.", nullptr},
    {1450, 2, 3, 4, 0, 1, "{NJ} no acepta la cláusula de rescisión que le ofrecemos.", nullptr},
    {1451, 2, 3, 4, 0, 1, "{NJ} pide una cláusula de rescisión de {S2}.", nullptr},
    {1452, 2, 3, 4, 0, 1, "{NJ} no firmará por menos de {S2} al año.", nullptr},
    {1453, 2, 3, 4, 0, 1, "{NJ} pide una ficha anual de {S2}.", nullptr},
    {1454, 2, 3, 4, 0, 1, "{NJ} quiere un contrato más largo: {D1} años.", nullptr},
    {1457, 2, 3, 4, 0, 1, "{NJ} quiere un contrato más corto: {D1} años.", nullptr},
    {1460, 2, 3, 4, 0, 1, "{NJ} quiere quedar libre si el equipo desciende.", nullptr},
    {1463, 2, 3, 4, 0, 1, "{NJ} no acepta la cláusula de rescisión que le ofrecemos.", nullptr},
    {1464, 2, 3, 4, 0, 1, "{NJ} pide una cláusula de rescisión de {S2}.", nullptr},
    {1465, 2, 3, 4, 0, 1, "{NJ} no firmará por menos de {S2} al año.", nullptr},
    {1466, 2, 3, 4, 0, 1, "{NJ} pide una ficha anual de {S2}.", nullptr},
    {1467, 2, 3, 4, 0, 1, "{NJ} quiere un contrato más largo: {D1} años.", nullptr},
    {1468, 2, 3, 4, 0, 1, "{NJ} quiere un contrato más corto: {D1} años.", nullptr},
    {1469, 2, 3, 4, 0, 1, "{NJ} quiere quedar libre si el equipo desciende.", nullptr},
    {1504, 2, 3, 4, 0, 1, "El contrato de {NJ} termina: sin el ascenso queda libre.", nullptr},
    {1505, 2, 3, 4, 0, 1, "El contrato de {NJ} termina: sin Europa queda libre.", nullptr},
    {6001, 2, 3, 4, 0, 1, "{NJ} no quiere jugar en {S2}.", nullptr},
    {6014, 2, 3, 4, 0, 1, "{NJ} no quiere cambiar de club sin salir de su país.", nullptr},
    {6015, 2, 3, 4, 0, 1, "{NJ} no quiere irse a un club de menos nivel.", nullptr},
    {6017, 2, 3, 4, 0, 1, "{NJ} no quiere dejar {LE}.", nullptr},
    // The other notices of the season: a player's retirement, the loans, a renewal by matches played,
    // the secretary's notes on a shortlisted player, a new league season, a stadium too small after
    // promotion and a player out of form with no training plan.
    {1005, 1, 2, 0, 0, 1, "{NJ} se retira del fútbol.", nullptr},
    {1023, 2, 3, 4, 0, 1, "{LE} ya no puede cedernos a {NJ}.", nullptr},
    {1024, 2, 3, 4, 0, 1, "{LE} no nos cede a {NJ}.", nullptr},
    {1034, 2, 3, 4, 0, 1, "{NJ} ha jugado su {S2} partido y su contrato se renueva.", nullptr},
    {1105, 2, 1, 4, 0, 2, "Ya sabemos el contrato de {NJ}: {S2}.", nullptr},
    {1106, 2, 1, 4, 0, 2, "{NJ} vuelve a estar contento en su club.", nullptr},
    {1107, 2, 1, 4, 0, 2, "{NJ} está lesionado: {D1} {S2} de baja.", nullptr},
    {1108, 2, 1, 4, 0, 2, "{NJ} no está contento en su club.", nullptr},
    {1111, 2, 1, 4, 0, 2, "{NJ} está en la lista de transferibles.", nullptr},
    {1112, 2, 1, 4, 0, 2, "{NJ} ya no está en la lista de transferibles.", nullptr},
    {1113, 2, 1, 4, 0, 2, "{NJ} se ha recuperado de su lesión.", nullptr},
    {1161, 1, 1, 3, 0, 2, "Empieza una nueva temporada en la liga.", nullptr},
    {1490, 2, 3, 4, 0, 1, "{LE} se lleva cedido a {NJ}.", nullptr},
    // A player who joins on loan, a squad grown past 24 by a signing, and another club's job offer
    // to the manager (career mode).
    {1037, 2, 3, 4, 0, 1, "{NJ} llega cedido a nuestro club.", nullptr},
    // A loan that runs out, told to the club he played for (naming his own club) and to his own club
    // (naming the club he comes back from).
    {1488, 2, 3, 4, 0, 1, "{LE} recupera a {NJ} al terminar su cesión.", nullptr},
    {1494, 2, 3, 4, 0, 1, "{LE} nos devuelve a {NJ} al terminar su cesión.", nullptr},
    // A player here on loan whose own club sells him to another: told to the club he played for,
    // naming the buyer.
    {1503, 2, 3, 4, 0, 1, "{LE} ha fichado a {NJ}, que deja nuestro club: su cesión termina con el traspaso.", nullptr},
    {1053, 1, 2, 3, 0, 2, "Con {NJ} tenemos más de 24 jugadores en la plantilla: convendría dar salida a alguno.",
     nullptr},
    {1524, 1, 3, 8, 0, 1, "{LE} te ha hecho una oferta de trabajo.", nullptr},
    // The day's match: the club's first in a competition (the league on its first day, a summer
    // tournament, any other), a knock-out tie decided today, and new TV offers for the club.
    {1137, 1, 2, 8, 0, 2, "Hoy empieza {S2}: es nuestro primer partido de la temporada.", nullptr},
    {1061, 1, 2, 8, 0, 2, "Hoy jugamos nuestro primer partido de {S2}.", nullptr},
    {1495, 1, 1, 8, 0, 2, "Hoy jugamos {S2}.", nullptr},
    {1138, 1, 2, 0, 0, 2, "Hoy se decide la eliminatoria: no hay margen de error.", nullptr},
    {1076, 1, 3, 3, 3, 1, "Las televisiones han hecho nuevas ofertas por los derechos de nuestros partidos.", nullptr},
    // The league table from its third matchday: top, and the last three places.
    {1135, 1, 2, 3, 0, 2, "Somos líderes de la liga.", nullptr},
    {1146, 1, 4, 3, 0, 1, "Somos los últimos de la clasificación.", nullptr},
    {1147, 1, 4, 3, 0, 1, "Somos penúltimos en la clasificación.", nullptr},
    {1148, 1, 3, 3, 0, 1, "Somos antepenúltimos en la clasificación.", nullptr},
    // A player in the last year of his contract with no renewal offered (matchdays 14 and 24, and
    // every other one after the 28th).
    {1065, 2, 2, 4, 0, 2, "{NJ} acaba contrato esta temporada: convendría renovarlo.", nullptr},
    {6007, 2, 3, 4, 0, 1, "{NJ} acaba contrato a final de temporada y aún no lo hemos renovado.", nullptr},
    {2001, 1, 2, 0, 0, 2, "{NJ} está en baja forma y no tiene plan de entrenamiento.", nullptr},
    {9003, 1, 2, 3, 3, 1, "Tras el ascenso, el estadio se queda pequeño para la nueva categoría.", nullptr},
    // Another club's fee for one of our players: an ordinary offer, one with no fee (with him on the
    // transfer list or not), one that pays his release clause (the fee in text 1), which we cannot
    // refuse, and a fee raised after our refusal; and better terms offered to the player himself.
    {1101, 2, 4, 4, 0, 1, "{LE} ofrece un traspaso por {NJ}.", nullptr},
    {1016, 2, 4, 4, 0, 1, "{LE} quiere fichar a {NJ}, aunque no está en la lista de transferibles.", nullptr},
    {1418, 2, 4, 4, 0, 1, "{LE} quiere fichar a {NJ}, de nuestra lista de transferibles.", nullptr},
    {1471, 2, 4, 4, 0, 1, "{LE} paga la cláusula de rescisión de {NJ} ({S2}): no podemos negarnos al traspaso; "
                          "ahora decide el jugador.", nullptr},
    {1100, 2, 3, 4, 0, 1, "{LE} sube su oferta de traspaso por {NJ}.", nullptr},
    {1171, 2, 3, 4, 0, 1, "{LE} mejora las condiciones que ofrece a {NJ}.", nullptr},
    // A club's loan request for one of our players next season, and a request that does not go on.
    {1489, 2, 3, 4, 0, 1, "{LE} quiere a {NJ} cedido la próxima temporada.", nullptr},
    {1491, 2, 2, 4, 0, 2, "La petición de cesión {DE} por {NJ} no sigue adelante.", nullptr},
    // Our own loan request for another club's player, as its thread in the state of offers opens.
    {1486, 2, 3, 4, 0, 1, "{LE} estudia nuestra petición de cesión de {NJ} por {D1} semanas.", nullptr},
    {1487, 2, 3, 4, 0, 1, "{LE} estudia nuestra petición de cesión de {NJ} hasta final de temporada.", nullptr},
    // A player of the affiliated team, under contract with us, in his contract's last year.
    {1417, 2, 2, 4, 0, 2, "{NJ}, de nuestro filial, acaba contrato esta temporada: convendría renovarlo.", nullptr},
    // A player who does not play: one too good for the bench, and any other.
    {1374, 1, 3, 0, 0, 1, "{NJ} no juega y cree que es demasiado bueno para el banquillo: quiere minutos o irse.",
     nullptr},
    {1375, 1, 2, 0, 0, 2, "{NJ} se queja de que no juega.", nullptr},
    // A substitute in top form, a player back from injury, and one back in low form with no
    // training plan.
    {2002, 1, 2, 0, 0, 2, "{NJ} está en plena forma: merece un sitio en el once.", nullptr},
    {3003, 1, 3, 1, 0, 1, "{NJ} se ha recuperado de su lesión y ya puede jugar.", nullptr},
    {3001, 1, 2, 0, 0, 2, "{NJ} ha vuelto de su lesión en baja forma y no tiene plan de entrenamiento.", nullptr},
    // A teammate unsettled by a signing for his place (the newcomer's name in text 1).
    {4003, 1, 2, 2, 0, 2, "{NJ} no ve con buenos ojos la llegada de {S2}: teme perder su puesto.", nullptr},
    // The board's view of the season every fourth match: below what was expected, and among the best.
    {4001, 1, 5, 3, 0, 1, "La directiva no está contenta: el equipo rinde por debajo de lo que se esperaba.", nullptr},
    {4008, 1, 2, 3, 0, 2, "La directiva está encantada: el equipo está entre los primeros de la clasificación.",
     nullptr},
    // The week before the European Cup final, for a club that will not play it.
    {1063, 1, 1, 8, 0, 2, "La final de la Copa de Europa se juega dentro de pocos días; este año no la jugaremos.",
     nullptr},
    // The answer to a naturalisation offered to a player: refused (a star keeps his country, a player
    // on loan, a contract with less than two years left, a player near his retirement) or done.
    {1508, 1, 2, 4, 0, 1, "{NJ} no quiere nacionalizarse: no renuncia a jugar con su selección.", nullptr},
    {1509, 1, 2, 4, 0, 1, "{NJ} juega cedido y no puede nacionalizarse con nosotros.", nullptr},
    {1510, 1, 2, 4, 0, 1, "{NJ} no se nacionalizará con menos de dos años de contrato por delante.", nullptr},
    {1511, 1, 3, 4, 0, 1, "{NJ} se ha nacionalizado: ya no cuenta como extranjero.", nullptr},
    {1512, 1, 2, 4, 0, 1, "{NJ} está al final de su carrera y no se nacionalizará.", nullptr},
    // A knock-out cup's round: knocked out, through to the next round, into the final; the European
    // Cup, the UEFA Cup and the Spanish cup have their own, the Intertoto one for going through
    // (its next round and its final), every other cup the generic ones with its name in text 1.
    {1183, 1, 3, 8, 0, 1, "Hemos quedado eliminados de la Copa de Europa.", nullptr},
    {1190, 1, 2, 8, 0, 2, "Pasamos a la siguiente ronda de la Copa de Europa.", nullptr},
    {1194, 1, 4, 8, 0, 1, "¡Estamos en la final de la Copa de Europa!", nullptr},
    {1185, 1, 3, 8, 0, 1, "Hemos quedado eliminados de la Copa de la UEFA.", nullptr},
    {1192, 1, 2, 8, 0, 2, "Pasamos a la siguiente ronda de la Copa de la UEFA.", nullptr},
    {1196, 1, 4, 8, 0, 1, "¡Estamos en la final de la Copa de la UEFA!", nullptr},
    {1181, 1, 3, 8, 0, 1, "Hemos quedado eliminados de la Copa del Rey.", nullptr},
    {1189, 1, 2, 8, 0, 2, "Pasamos a la siguiente ronda de la Copa del Rey.", nullptr},
    {1193, 1, 4, 8, 0, 1, "¡Estamos en la final de la Copa del Rey!", nullptr},
    {1520, 1, 2, 8, 0, 2, "Seguimos adelante en la Copa Intertoto.", nullptr},
    {1081, 1, 3, 8, 0, 1, "{S2}: hemos quedado eliminados.", nullptr},
    {1082, 1, 2, 8, 0, 2, "{S2}: pasamos a la siguiente ronda.", nullptr},
    {1083, 1, 4, 8, 0, 1, "{S2}: ¡estamos en la final!", nullptr},
};

// The answers a new manager meets: the notice type and its answer codes.
struct CRespuestasMuestra {
    unsigned m_nTipo;
    unsigned m_anRespuestas[3];
};

const CRespuestasMuestra kRespuestasMuestra[] = {
    {1025, {10018, 0, 0}},        {1036, {1245, 1207, 10013}}, {1040, {10018, 0, 0}},
    {1042, {10018, 0, 0}},        {1044, {1217, 1218, 1219}},  {1052, {1426, 10009, 0}},
    {1054, {1428, 10009, 0}},     {1056, {1207, 1245, 0}},     {1067, {1430, 10009, 0}},
    {1087, {10009, 10020, 0}},    {1094, {1425, 10013, 0}},    {1157, {1237, 1241, 10029}},
    {1159, {1246, 1247, 0}},      {1162, {10009, 0, 0}},       {1180, {1425, 10004, 0}},
    {1514, {10012, 0, 0}},        {1016, {1217, 1218, 1219}},  {1100, {1217, 1218, 1219}},
    {1101, {1217, 1218, 1219}},   {1418, {1217, 1218, 1219}},  {1171, {1420, 1219, 0}},
    {1374, {10004, 1249, 0}},     {1375, {10004, 1249, 0}},    {2002, {10004, 0, 0}},
    {3001, {10012, 0, 0}},        {1471, {1219, 0, 0}},        {1530, {10004, 0, 0}},        {1532, {10004, 0, 0}},
    {1531, {10002, 10004, 0}},
};

// The texts of the answers themselves (never filed as notices: category 9).
struct CTextoRespuesta {
    unsigned m_nCodigo;
    const char* m_pszTexto;
};

const CTextoRespuesta kTextosRespuesta[] = {
    {1045, "Que suba al primer equipo."},
    {1046, "Ofrécele un 10 % más de sueldo."},
    {1047, "Ofrécele un 25 % más de sueldo."},
    {1048, "Ofrécele un 50 % más de sueldo."},
    {1049, "Ponlo en la lista de transferibles."},
    {1050, "Quiero ver su contrato."},
    {1051, "Súbele el sueldo un 10 %."},
    {1062, "Súbele el sueldo un 25 %."},
    {1164, "Súbele el sueldo un 50 %."},
    {1166, "Un 20 % más y la cláusula que pide."},
    {1172, "Un 50 % más y todas las cláusulas."},
    {1173, "Vamos a la cartera."},
    {1174, "Súbele el sueldo un 15 %."},
    {1175, "Mejora la oferta un 10 %."},
    {1176, "Mejora la oferta un 20 %."},
    {1177, "Mejora la oferta un 50 %."},
    {1184, "Paga la cláusula de rescisión."},
    {1198, "Entendido."},
    {1204, "Quiero ver su contrato."},
    {1205, "Vamos a los seguros."},
    {1206, "Asegúralo con la póliza básica."},
    {1207, "Asegúralo con la póliza media."},
    {1209, "Asegúralo con la póliza completa."},
    {1210, "Retira nuestro interés por él."},
    {1211, "Vamos a los fichajes."},
    {1212, "Vamos a la plantilla."},
    {1214, "Quiero ver su historial."},
    {1215, "Vamos a la tienda."},
    {1216, "Vamos a los fichajes."},
    {1217, "Acepta la oferta."},
    {1218, "Rechaza la oferta."},
    {1219, "Quiero ver sus ofertas."},
    {1222, "Vamos a la directiva."},
    {1223, "Olvídalo."},
    {1224, "Insiste con la misma oferta."},
    {1225, "Mejora la oferta un 25 %."},
    {1231, "Mejora la oferta un 50 %."},
    {1232, "Olvídalo."},
    {1237, "Encarga 10.000 unidades."},
    {1238, "Encarga 15.000 unidades."},
    {1239, "Encarga 20.000 unidades."},
    {1240, "Estás despedido."},
    {1241, "Encarga 5.000 unidades."},
    {1242, "Encarga 12.000 unidades."},
    {1244, "No hagas nada."},
    {1245, "Que lo trate el médico."},
    {1246, "Prima de 10 millones por ganar."},
    {1247, "Prima de 20 millones por ganar."},
    {1248, "Rescinde su contrato."},
    {1249, "Ponlo en la lista de transferibles."},
    {1251, "Bájale el sueldo un 15 %."},
    {1252, "Bájale el sueldo un 25 %."},
    {1253, "Olvídalo."},
    {1254, "Quiero ver su contrato."},
    {1255, "Ofrécele dos años más."},
    {1256, "Ofrécele tres años más."},
    {1259, "Quiero ver su contrato."},
    {1307, "Olvídalo."},
    {1337, "Olvídalo."},
    {1347, "Vamos a la cartera."},
    {1353, "Amplía los servicios médicos."},
    {1366, "Dale lo que pide."},
    {1378, "Quiero ver sus ofertas."},
    {1395, "Quiero ver sus ofertas."},
    {1409, "Mejora la oferta un 50 %."},
    {1419, "Quiero ver su contrato."},
    {1420, "Ofrécele un 15 % más."},
    {1421, "Ofrécele un 25 % más."},
    {1422, "Ponlo en la lista de transferibles."},
    {1424, "Vamos a los juveniles."},
    {1425, "Cubre las bajas de la alineación."},
    {1426, "Contrata un psicólogo."},
    {1427, "Rescinde el contrato de {NJ}."},
    {1428, "Contrata un encargado del campo."},
    {1430, "Contrata un ojeador."},
    {1431, "Mejora los vestuarios."},
    {1432, "Mejora los accesos."},
    {1433, "Mejora el marcador."},
    {1434, "Amplía las instalaciones."},
    {1435, "Que juegue {NJ}."},
    {1438, "Vamos a la directiva."},
    {1439, "Busca un jugador parecido."},
    {1455, "Un año más de contrato."},
    {1456, "Dos años más de contrato."},
    {1458, "Un año menos de contrato."},
    {1459, "Dos años menos de contrato."},
    {1461, "Olvídalo."},
    {1492, "Acepta la cesión."},
    {1493, "Rechaza la cesión."},
    {1496, "Vamos a las estadísticas."},
    {1525, "Vamos a los patrocinadores."},
    {10001, "Vamos a la clasificación."},
    {10002, "Vamos a los resultados."},
    {10003, "Vamos al calendario."},
    {10004, "Vamos a la alineación."},
    {10005, "Vamos a las tácticas."},
    {10006, "Vamos a ver al rival."},
    {10007, "Vamos a los marcajes."},
    {10008, "Vamos a la plantilla."},
    {10009, "Vamos a los empleados."},
    {10010, "Vamos a la tienda."},
    {10011, "Vamos al estadio."},
    {10012, "Vamos a los entrenamientos."},
    {10013, "Vamos a los lesionados."},
    {10014, "Vamos a los seguros."},
    {10015, "Vamos a la caja."},
    {10016, "Vamos a la televisión."},
    {10017, "Vamos a los fichajes."},
    {10018, "Vamos a los juveniles."},
    {10019, "Vamos a las noticias."},
    {10020, "Vamos a la directiva."},
    {10021, "Vamos a los récords."},
    {10022, "Vamos al historial."},
    {10023, "Vamos a la cantera."},
    {10024, "Vamos a la cartera."},
    {10025, "Vamos a los dorsales."},
    {10026, "Vamos al bar."},
    {10027, "Vamos a las vallas."},
    {10028, "Vamos a los dorsales."},
    {10029, "Vamos a la tienda."},
};

// The replies an answer brings: queue of the sender who gives them, and the text.
struct CReplicaMuestra {
    unsigned m_nTipo;
    unsigned char m_nCola;
    const char* m_pszTexto;
};

const CReplicaMuestra kReplicasMuestra[] = {
    {1128, 4, "Le hemos presentado a {NJ} estas condiciones: {S2}."},
    // The offer to the player's club, with no exchange player (the notice names the player), with
    // one or with two (it names the exchange players, the second by his name in text 2).
    {1129, 4, "Hemos ofrecido {S2} a su club por {NJ}."},
    {1130, 4, "Hemos ofrecido {S2} y a {NJ} a cambio del jugador."},
    {1131, 4, "Hemos ofrecido {S2}, a {NJ} y a {S3} a cambio del jugador."},
    {1213, 5, "{NJ} ya entrena con el primer equipo."},
    {1233, 1, "{NJ} ya está asegurado."},
    {1354, 1, "Hemos empezado a tratar a {NJ}."},
    {1398, 4, "{LE} no acepta nuestra oferta por {NJ}."},
    {1399, 4, "{LE} acepta nuestra oferta por {NJ}."},
    {1440, 3, "Ya tenemos psicólogo."},
    {1441, 4, "{NJ} ya no es jugador del club."},
    {1442, 3, "Ya tenemos encargado del campo."},
    {1443, 3, "Ya tenemos ojeador."},
    {1444, 7, "Empiezan las obras de los vestuarios."},
    {1445, 7, "Empiezan las obras de los accesos."},
    {1446, 7, "Empiezan las obras del marcador."},
    {1447, 7, "Empiezan las obras de las instalaciones."},
    {1448, 7, "Empiezan las obras de los servicios médicos."},
    {1449, 0, "{NJ} deja su sitio a {S2}."},
    {1473, 0, "Jugaremos con la táctica más defensiva."},
    {1474, 0, "Jugaremos con la táctica más ofensiva."},
    {1497, 0, "La alineación ya no tiene bajas."},
    {1498, 0, "No hay suplentes para todas las bajas."},
    {1499, 3, "Los jugadores agradecen la prima."},
    {1501, 3, "Hemos encargado {S2} unidades de {S3}."},
    {6012, 4, "{NJ} está en la lista de transferibles."},
};

}  // namespace

void CrearPlantillasMuestra(CPlantillasAvisos& tabla)
{
    struct CEntrada {
        unsigned tipo;
        unsigned char categoria, prioridad, cola, clase, nivel;
        const char* texto;
        const char* texto2;
        const unsigned* respuestas;
    };
    std::vector<CEntrada> entradas;
    for (const CMuestra& m : kMuestras) {
        const unsigned* respuestas = nullptr;
        for (const CRespuestasMuestra& r : kRespuestasMuestra)
            if (r.m_nTipo == m.m_nTipo)
                respuestas = r.m_anRespuestas;
        entradas.push_back({m.m_nTipo, m.m_nCategoria, m.m_nPrioridad, m.m_nCola, m.m_nClase, m.m_nNivel, m.m_pszTexto,
                            m.m_pszTexto2, respuestas});
    }
    for (const CReplicaMuestra& r : kReplicasMuestra)
        entradas.push_back({r.m_nTipo, 1, 5, r.m_nCola, 0, 0, r.m_pszTexto, nullptr, nullptr});
    for (const CTextoRespuesta& t : kTextosRespuesta)
        entradas.push_back({t.m_nCodigo, 9, 0, 8, 0, 0, t.m_pszTexto, nullptr, nullptr});
    std::sort(entradas.begin(), entradas.end(),
              [](const CEntrada& a, const CEntrada& b) { return a.tipo < b.tipo; });
    tabla.Vaciar();
    tabla.SetSize(static_cast<int>(entradas.size()));
    int i = 0;
    for (const CEntrada& m : entradas) {
        CPlantillaAviso& p = tabla[i++];
        p.m_nTipo = m.tipo;
        p.m_nCategoria = m.categoria;
        p.m_nPrioridad = m.prioridad;
        p.m_nCola = m.cola;
        p.m_nClase = m.clase;
        p.m_nNivel = m.nivel;
        p.m_aVariantes.Anadir(DuplicarTexto(m.texto, -1));
        if (m.texto2)
            p.m_aVariantes.Anadir(DuplicarTexto(m.texto2, -1));
        for (int k = 0; m.respuestas && k < 3 && m.respuestas[k]; ++k)
            p.m_aRespuestas.Anadir(m.respuestas[k]);
    }
}

namespace {

// The placeholders of a text ("{NJ}{S2}"), in their order.
std::string Marcadores(const char* texto)
{
    std::string r;
    for (const char* p = texto; *p; ++p)
        if (p[0] == '{' && p[1] && p[2] && p[3] == '}') {
            r.append(p, 4);
            p += 3;
        }
    return r;
}

// Writes a table under a path of the program, in the game folder given.
bool GrabarTabla(const char* carpetaJuego, const char* ruta, const CPlantillasAvisos& tabla)
{
    const std::string anterior = GetCarpetaJuego();
    SetCarpetaJuego(carpetaJuego);
    bool bien = false;
    {
        CNXWriteBinaryFile f;
        if (f.Open(ruta)) {
            try {
                EscribirPlantillasAvisos(f, tabla);
                bien = f.Close();
            } catch (int) {
                bien = false;
            }
        }
    }
    SetCarpetaJuego(anterior);
    return bien;
}

}  // namespace

bool CrearPlantillasMuestraIdioma(CPlantillasAvisos& tabla, int32_t idioma, std::string* error)
{
    CPlantillasAvisos espanol;
    CrearPlantillasMuestra(espanol);
    tabla.Vaciar();
    for (const CPlantillaAviso& p : espanol) {
        std::vector<const char*> textos;
        for (const char* variante : p.m_aVariantes)
            if (const char* t = TraduccionAviso(variante, idioma))
                textos.push_back(t);
        if (textos.empty())
            continue;
        if (textos.size() != static_cast<size_t>(p.m_aVariantes.GetNum())) {
            if (error)
                *error = "a variant of notice " + std::to_string(p.m_nTipo) + " has no translation";
            tabla.Vaciar();
            return false;
        }
        for (size_t i = 0; i < textos.size(); ++i)
            if (Marcadores(textos[i]) != Marcadores(p.m_aVariantes[static_cast<int>(i)])) {
                if (error)
                    *error = std::string("the placeholders differ from the Spanish text's: ") + textos[i];
                tabla.Vaciar();
                return false;
            }
        CPlantillaAviso& q = *tabla.Anadir(CPlantillaAviso());
        q.m_nTipo = p.m_nTipo;
        q.m_nCategoria = p.m_nCategoria;
        q.m_nPrioridad = p.m_nPrioridad;
        q.m_nCola = p.m_nCola;
        q.m_nClase = p.m_nClase;
        q.m_nNivel = p.m_nNivel;
        for (const char* t : textos)
            q.m_aVariantes.Anadir(DuplicarTexto(t, -1));
        for (uint32_t r : p.m_aRespuestas)
            q.m_aRespuestas.Anadir(r);
    }
    return true;
}

bool GrabarPlantillasMuestra(const char* carpetaJuego, std::string* error)
{
    std::error_code e;
    const std::filesystem::path dbdat = std::filesystem::path(carpetaJuego) / "dbdat";
    std::filesystem::create_directories(dbdat, e);
    CPlantillasAvisos tabla;
    CrearPlantillasMuestra(tabla);
    if (!GrabarTabla(carpetaJuego, CPlantillasAvisos::kArchivo, tabla)) {
        if (error)
            *error = "could not write dbdat/aviso022.022";
        return false;
    }
    for (int32_t idioma = textos::kIdiomaArgentino; idioma <= textos::kIdiomaAleman; ++idioma) {
        const char* ruta = CPlantillasAvisos::ArchivoIdioma(idioma);
        if (!CrearPlantillasMuestraIdioma(tabla, idioma, error))
            return false;
        if (!GrabarTabla(carpetaJuego, ruta, tabla)) {
            if (error)
                *error = std::string("could not write ") + ruta;
            return false;
        }
    }
    return true;
}
