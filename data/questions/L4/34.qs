 акова химическа€ формула поваренной соли?
KCl
NaOH
CaCO3
NaCl
NaCl
