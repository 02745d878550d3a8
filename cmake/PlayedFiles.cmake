# The files of the data folder that are written back as the game is played (and the
# passwords, which viktorina-passwd writes, and the lock of a running game): a copy of the
# data folder keeps each one it has already, so neither a rebuild nor installing again
# wipes a player's games. A '*' stands for any run of characters. These are the rows of
# src/formats/DataFiles.cpp whose file is written back, in its order; the test
# formats/tst_datafiles holds the two together.
set(VIKTORINA_PLAYED_FILES
  system/position/pos.bt
  users/config/users.bt
  users/config/config.bt
  users/*.bt
  system/pass/passwords.bt
  top/best.bt
  save/save.bt
  system/protocol.bt
  viktorina.lock)
