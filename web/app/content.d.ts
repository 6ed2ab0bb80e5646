declare module 'telk-content' {
  const content: {
    skeletons: { machineCode: string; assembly: string; dataSet: string };
    examples: { file: string; title: string; text: string; dataSet: string | null; data: string | null; answers: string }[];
    help: Record<string, string>;
    strings: Record<string, string>;
  };
  export default content;
}
declare module 'telk-engine' {
  const create: () => Promise<unknown>;
  export default create;
}
