 ак называлось право, по которому один депутат мог сорвать решение польского сейма?
Pacta conventa
Nihil novi
Liberum veto
Habeas corpus
Liberum veto
