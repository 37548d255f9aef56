# Run by CPack on the staged files, whose folders would otherwise take the umask of whoever builds the package.
execute_process(COMMAND chmod -R u=rwX,go=rX ${CPACK_TEMPORARY_DIRECTORY} COMMAND_ERROR_IS_FATAL ANY)
