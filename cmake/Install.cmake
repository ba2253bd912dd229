# The programs find their assets at ../share/liftora from where they are, so the installed tree can be moved.
install(TARGETS liftora RUNTIME DESTINATION bin)
install(TARGETS liftora-drive liftora-backend liftora-filler RUNTIME DESTINATION bin OPTIONAL)
install(DIRECTORY assets/ DESTINATION share/liftora)
